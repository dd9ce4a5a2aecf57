#pragma once

#include <QString>

namespace nelka {

/// The server pays a gift code or a referral only once, and counts a batch of points once. Each such claim carries a
/// token that is kept on the device until its answer has come: asked again with that token after a lost answer, the
/// server answers as it did the first time instead of refusing or counting a repeat.
namespace ClaimToken {

/// The token of the claim of that name, made and stored when there is none.
QString For(const QString& claim);
/// The claim has been answered.
void Forget(const QString& claim);
/// A token that no other claim has, stored nowhere.
QString Fresh();

}  // namespace ClaimToken
}  // namespace nelka
