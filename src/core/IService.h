#pragma once

#include "engine/Owner.h"

namespace nelka {

/// A manager that lives for the whole run. The registry owns it; its tasks, listeners and callbacks end with it.
/// Its constructor may find only the services registered before it: what needs later ones waits for the first frame,
/// through `After(0, ...)`.
class IService : public Owner {
public:
    /// The registry is about to be emptied. Every service is still there.
    virtual void UnRegister() {}
};

}  // namespace nelka
