/*
 * Plays the market with a ledger file that is read anew for each operation, so no copy in memory
 * can differ from it. Buy settles on paid or not, by the preset outcome or the sheet, and a paid
 * purchase stays in the ledger until Consume removes its token.
 */
#include "platform/purchases/TestBilling.h"

#include <QUuid>

#include "engine/Display.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/purchases/TestPurchaseSheet.h"
#include "platform/store/Files.h"
#include "platform/store/ProfileFolder.h"

namespace nelka {
namespace {

QString LedgerPath() {
    return ProfileFolder::Instance().PathOf(TestBilling::ledgerName);
}

// No file yet means that nothing is owed.
std::vector<Billing::Owed> ReadLedger() {
    const std::optional<QByteArray> bytes = ReadFile(LedgerPath());
    if (!bytes) return {};
    if (auto ledger = FromJsonText<std::vector<Billing::Owed>>(QString::fromUtf8(*bytes))) return *ledger;
    Log::Error("The test market's ledger is unreadable; it owes nothing");
    return {};
}

bool WriteLedger(const std::vector<Billing::Owed>& ledger) {
    return WriteFile(LedgerPath(), ToJsonText(ledger).toUtf8());
}

}  // namespace

std::unique_ptr<Billing> Billing::OfThisDevice() {
    return std::make_unique<TestBilling>();
}

bool Billing::IsSheetUp() {
    return TestPurchaseSheet::Instance() != nullptr;
}

void TestBilling::Buy(const Product& product, Answer answer) {
    // Both ways to an answer, preset outcome and sheet, end here. An empty token stands for
    // failure, whether the player declined or the ledger could not be written.
    const auto reply = [this, answer, product](bool paid) {
        const QString token = paid ? TakePayment(product) : QString();
        const PurchaseFailReason reason =
            token.isEmpty() ? PurchaseFailReason::PurchaseFailedHandler : PurchaseFailReason::None;
        // Even an outcome known at once is put off, so that the answer never runs inside Buy.
        AfterReal(0, [=] { answer(reason, token); });
    };
    // Checked before any sheet appears: a product has at most one owed entry, and must be consumed
    // before it is sold again.
    for (const Owed& owed : Unconsumed()) {
        if (owed.productId == product.id) {
            return AfterReal(0, [answer] { answer(PurchaseFailReason::WasntConsumedBefore, {}); });
        }
    }
    if (outcome != Outcome::Ask) return reply(outcome == Outcome::Succeed);
    Instantiate<TestPurchaseSheet>(Display::LayerNode(Layer::Toasts), product, Guard(reply));
}

QString TestBilling::TakePayment(const Product& product) {
    std::vector<Billing::Owed> ledger = ReadLedger();
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ledger.push_back({token, product.id, product.payload});
    return WriteLedger(ledger) ? token : QString();
}

bool TestBilling::Consume(const QString& token) {
    std::vector<Billing::Owed> ledger = ReadLedger();
    // A token that is not in the ledger counts as consumed, so repeating a call is harmless and
    // writes nothing. Otherwise the result tells whether the shorter ledger was written.
    return std::erase_if(ledger, [&](const Billing::Owed& owed) { return owed.token == token; }) == 0 ||
           WriteLedger(ledger);
}

std::vector<Billing::Owed> TestBilling::Unconsumed() const {
    return ReadLedger();
}

}  // namespace nelka
