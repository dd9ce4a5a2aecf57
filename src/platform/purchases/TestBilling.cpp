#include "platform/purchases/TestBilling.h"

#include "engine/Display.h"
#include "platform/purchases/TestPurchaseSheet.h"

namespace nelka {

std::unique_ptr<Billing> Billing::OfThisDevice() {
    return std::make_unique<TestBilling>();
}

bool Billing::IsSheetUp() {
    return TestPurchaseSheet::Instance() != nullptr;
}

void TestBilling::Buy(const Product& product, Answer answer) {
    const auto reply = [this, answer](bool paid) {
        AfterReal(0, [=] { answer(paid ? PurchaseFailReason::None : PurchaseFailReason::PurchaseFailedHandler); });
    };
    if (outcome != Outcome::Ask) return reply(outcome == Outcome::Succeed);
    Instantiate<TestPurchaseSheet>(Display::LayerNode(Layer::Toasts), product, Guard(reply));
}

}  // namespace nelka
