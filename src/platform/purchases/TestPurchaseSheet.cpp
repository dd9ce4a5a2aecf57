/*
 * Shows a product's price and tells a callback whether the player paid. Both buttons and the back
 * key lead to Answer(), where the first one to arrive decides.
 */
#include "platform/purchases/TestPurchaseSheet.h"

#include <QLocale>

#include "engine/Input.h"

namespace nelka {

TestPurchaseSheet::TestPurchaseSheet(const Billing::Product& product, std::function<void(bool)> onAnswer)
    : onAnswer(std::move(onAnswer)) {
    if (!product.description.isEmpty()) Child<RtlLabel>("productText").SetText(product.description);
    Child<RtlLabel>("priceText").SetText(QLocale(QLocale::Persian).toString(product.priceToman) + " تومان");
    Child<Button>("payButton").OnClick(*this, [this] { Answer(true); });
    Child<Button>("cancelButton").OnClick(*this, [this] { Answer(false); });
}

void TestPurchaseSheet::Update() {
    if (Input::BackPressed()) Answer(false);
}

Task TestPurchaseSheet::Answer(bool paid) {
    // Taken out before the first wait, so a second press during the leave animation finds nothing
    // and returns.
    const auto answer = std::exchange(onAnswer, {});
    if (!answer) co_return;
    co_await Animator(node).Play("leave");
    answer(paid);
    Destroy();
}

}  // namespace nelka
