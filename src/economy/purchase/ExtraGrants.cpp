#include "economy/purchase/ExtraGrants.h"

#include <map>
#include <memory>

namespace nelka::ExtraGrants {
namespace {

struct Definition {
    std::shared_ptr<const Life> life;
    Step grant;
    Step announce;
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

void Define(const Owner& owner, const QString& name, Step grant, Step announce) {
    Definitions()[name] = {owner.GetLife(), std::move(grant), std::move(announce)};
}

bool Give(const ExtraGrant& extra) {
    const Definition* definition = Find(extra.name);
    if (!definition) return false;
    definition->grant(extra.argument);
    return true;
}

void Announce(const ExtraGrant& extra) {
    const Definition* definition = Find(extra.name);
    if (definition && definition->announce) definition->announce(extra.argument);
}

}  // namespace nelka::ExtraGrants
