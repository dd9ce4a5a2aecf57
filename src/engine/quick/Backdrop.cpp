/*
 * Decides which backdrop is seen behind the column and makes the art that runs on beside it.
 * Drawing order is read from the item tree: DrawnOver compares two items where their chains of
 * holders part, and Frontmost uses that to keep the last drawn of the candidates. The art beside
 * the column is made on first demand; it hangs under another item, but the backdrop deletes it.
 */
#include "engine/quick/Backdrop.h"

#include <QQmlContext>
#include <algorithm>

#include "engine/quick/PictureNode.h"

namespace nelka {
namespace {

std::vector<const QQuickItem*> HoldersDown(const QQuickItem& item) {
    std::vector<const QQuickItem*> holders;
    for (const QQuickItem* holder = &item; holder; holder = holder->parentItem()) holders.push_back(holder);
    std::ranges::reverse(holders);
    return holders;
}

// isVisible() already takes the holders into account, but opacity() is an item's own, so the chain
// is walked for it.
bool IsShown(const Backdrop& backdrop) {
    for (const QQuickItem* holder = &backdrop; holder; holder = holder->parentItem()) {
        if (holder->opacity() == 0) return false;
    }
    return backdrop.isVisible();
}

}  // namespace

bool DrawnOver(const QQuickItem& front, const QQuickItem& back) {
    const std::vector<const QQuickItem*> fronts = HoldersDown(front), backs = HoldersDown(back);
    // Both lists begin at the root. For root, A, B against root, A, C the branches part at B and
    // C, siblings under A.
    const auto [frontBranch, backBranch] = std::ranges::mismatch(fronts, backs);
    // Different roots: the two have no order between them. Past this check, the item where the
    // branches part has a parent, which the sibling lookup below relies on.
    if (frontBranch == fronts.begin()) return false;
    // The front item is the back one itself or holds it, and a holder counts as drawn first.
    if (frontBranch == fronts.end()) return false;
    if (backBranch == backs.end()) return true;
    if ((*frontBranch)->z() != (*backBranch)->z()) return (*frontBranch)->z() > (*backBranch)->z();
    const QList<QQuickItem*> siblings = (*frontBranch)->parentItem()->childItems();
    return siblings.indexOf(*frontBranch) > siblings.indexOf(*backBranch);
}

QList<QQuickItem*> InDrawingOrder(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    // The sort must be stable: siblings of equal z keep their order as children, as DrawnOver
    // assumes.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

double ShownOpacity(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* holder = &item; holder; holder = holder->parentItem()) opacity *= holder->opacity();
    return opacity;
}

Backdrop::~Backdrop() {
    delete besideArt;
}

QSGNode* Backdrop::Show(QSGNode* old) {
    return besideOnly ? PictureNode::Show(old, *window(), nullptr) : Picture::Show(old);
}

const Collage* Backdrop::ShownCollage() const {
    return collage && collage->isVisible() ? collage.get() : nullptr;
}

QQuickItem* Backdrop::BesideArt(QQuickItem& holder) {
    if (besideArt || !beside) return besideArt;
    // Creation is split in two so that the bindings and completion handlers, which run in
    // completeCreate, already find the item placed under its holder.
    QObject* const made = beside->beginCreate(beside->creationContext());
    besideArt = qobject_cast<QQuickItem*>(made);
    if (!besideArt) {
        delete made;
        return nullptr;
    }
    besideArt->setParentItem(&holder);
    besideArt->setVisible(false);
    beside->completeCreate();
    return besideArt;
}

Backdrop* Backdrop::Frontmost(const std::vector<QQuickItem*>& layers, const QQuickItem& column) {
    const QPointF middle = column.boundingRect().center();
    Backdrop* frontmost = nullptr;
    for (Backdrop* const backdrop : All()) {
        const bool isInLayer = std::ranges::any_of(layers, [&](auto* layer) { return layer->isAncestorOf(backdrop); });
        if (!isInLayer || !IsShown(*backdrop)) continue;
        if (!backdrop->boundingRect().contains(backdrop->mapFromItem(&column, middle))) continue;
        if (!frontmost || DrawnOver(*backdrop, *frontmost)) frontmost = backdrop;
    }
    return frontmost;
}

}  // namespace nelka
