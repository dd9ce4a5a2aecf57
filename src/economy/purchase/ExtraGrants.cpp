#include "economy/purchase/ExtraGrants.h"

#include <map>
#include <memory>

namespace nelka::ExtraGrants {
namespace {

struct Definition {
    std::shared_ptr<const Life> life;
    Step grant;
    Step onSaved;
};

std::map<QString, Definition>& Definitions() {
    static std::map<QString, Definition> definitions;
    return definitions;
}

const Definition* Find(const QString& name) {
    const auto found = Definitions().find(name);
    return found != Definitions().end() && found->second.life->alive ? &found->second : nullptr;
}

}  // namespace

void Define(const Owner& owner, const QString& name, Step grant, Step onSaved) {
    Definitions()[name] = {owner.GetLife(), std::move(grant), std::move(onSaved)};
}

bool Give(const ExtraGrant& extra) {
    const Definition* definition = Find(extra.name);
    if (!definition) return false;
    definition->grant(extra.argument);
    return true;
}

void TellSaved(const ExtraGrant& extra) {
    const Definition* definition = Find(extra.name);
    if (definition && definition->onSaved) definition->onSaved(extra.argument);
}

}  // namespace nelka::ExtraGrants
