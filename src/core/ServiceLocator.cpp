/*
 * Keeps the services in one list in order of registration, and searches it by type for each call.
 * The header's templates turn a type into its type_info and cast the result back, so the code here
 * never needs the concrete class.
 */
#include "core/ServiceLocator.h"

#include <cxxabi.h>

#include <algorithm>

#include "engine/Failure.h"

namespace nelka {
namespace {

struct Entry {
    const std::type_info* type;
    std::unique_ptr<IService> service;
};

/// In the order of registration.
std::vector<Entry> services;

auto Position(const std::type_info& type) {
    // Compares the type_info objects, not their addresses, since one type may have several of
    // them.
    return std::ranges::find_if(services, [&](const Entry& entry) { return *entry.type == type; });
}

}  // namespace

QString ServiceLocator::NameOf(const std::type_info& type) {
    // __cxa_demangle allocates the text with malloc, hence free as the deleter; it gives null on
    // failure, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : type.name();
}

IService& ServiceLocator::Add(const std::type_info& type, std::unique_ptr<IService> service) {
    if (Lookup(type)) throw Failure(QString("Service of type '%1' is already registered.").arg(NameOf(type)));
    // The reference stays valid when the list grows, because only the owning pointers move.
    return *services.emplace_back(&type, std::move(service)).service;
}

IService* ServiceLocator::Lookup(const std::type_info& type) {
    const auto entry = Position(type);
    return entry == services.end() ? nullptr : entry->service.get();
}

IService& ServiceLocator::Require(const std::type_info& type) {
    if (IService* service = Lookup(type)) return *service;
    throw Failure(QString("Service of type '%1' could not be found.").arg(NameOf(type)));
}

void ServiceLocator::Remove(const std::type_info& type) {
    const auto entry = Position(type);
    if (entry == services.end()) return;
    // Destroyed only once the list is whole again, for a destructor may look other services up.
    const std::unique_ptr<IService> leaving = std::move(entry->service);
    services.erase(entry);
}

QStringList ServiceLocator::Names() {
    QStringList names;
    for (const Entry& entry : services) names << NameOf(*entry.type);
    return names;
}

void ServiceLocator::Reset() {
    // Weak references in a separate list, since an UnRegister may itself remove services: those
    // already gone are skipped, and the loop does not depend on the registry staying unchanged.
    std::vector<Weak<IService>> registered;
    for (const Entry& entry : services) registered.emplace_back(*entry.service);
    for (const Weak<IService>& service : registered) {
        if (service) service->UnRegister();
    }
    while (!services.empty()) Remove(*services.back().type);
}

}  // namespace nelka
