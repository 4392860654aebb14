/*
 * Queues picture requests per runtime and hands them out in the order asked.
 */
#include "game/frontend/screengrab/ScreenCaptureRequests.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"

ScreenCaptureRequests& ScreenCaptureRequests::Of(engine::Runtime& runtime) {
    return engine::RuntimeServices::Of(runtime).Get<ScreenCaptureRequests>();
}

void ScreenCaptureRequests::Ask(std::filesystem::path file, Done done) {
    m_requests.push_back({std::move(file), std::move(done)});
}

std::vector<ScreenCaptureRequests::Request> ScreenCaptureRequests::Take() {
    std::vector<Request> taken;
    // The member is empty before the caller runs any callback, so a request made inside one waits
    // for the next Take.
    taken.swap(m_requests);
    return taken;
}
