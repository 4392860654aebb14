#include "engine/core/RuntimeServices.h"

#include "engine/core/Runtime.h"

namespace engine {

RuntimeServices::~RuntimeServices() {
    // Newest first: a service made later may use one made before it while it goes.
    while (!m_owned.empty()) m_owned.pop_back();
}

RuntimeServices& RuntimeServices::Of(Runtime& runtime) { return runtime.GetServices(); }

RuntimeServices* RuntimeServices::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->GetServices() : nullptr;
}

size_t RuntimeServices::NextTypeId() {
    static size_t next = 0;
    return next++;
}

}  // namespace engine
