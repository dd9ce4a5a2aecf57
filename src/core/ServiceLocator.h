#pragma once

#include <QStringList>
#include <memory>
#include <typeinfo>

#include "core/IService.h"

namespace nelka {

/// The registry that owns the game's services and finds each by the exact type under which it was registered.
class ServiceLocator {
public:
    ServiceLocator() = delete;

    /// A second service of the same type is a Failure.
    template <class T>
    static T& Register(std::unique_ptr<T> service) {
        return static_cast<T&>(Add(typeid(T), std::move(service)));
    }

    /// Constructs the service and registers it.
    template <class T, class... Arguments>
    static T& Create(Arguments&&... arguments) {
        return Register(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// An absent service is a Failure.
    template <class T>
    static T& Find() {
        return static_cast<T&>(Require(typeid(T)));
    }

    /// Null when absent.
    template <class T>
    static T* TryFind() {
        return static_cast<T*>(Lookup(typeid(T)));
    }

    /// Destroys the service, if there is one.
    template <class T>
    static void Unregister() {
        Remove(typeid(T));
    }

    /// Tells every service, then destroys them from the last registered to the first. No service may be on the stack.
    static void Reset();

    /// The types of the services, as "nelka::PimloSave", in the order in which they were registered.
    static QStringList Names();
    /// The name of one type, as Names() gives it.
    static QString NameOf(const std::type_info& type);

private:
    static IService& Add(const std::type_info& type, std::unique_ptr<IService> service);
    static IService* Lookup(const std::type_info& type);
    static IService& Require(const std::type_info& type);
    static void Remove(const std::type_info& type);
};

}  // namespace nelka
