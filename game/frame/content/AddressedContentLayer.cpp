/*
 * Settles a load's outcome: a null template counts as a failure, with a message naming the asset,
 * so a Succeeded status set here comes with a template. Fail also drops any result set earlier.
 */
#include "game/frame/content/AddressedContentLayer.h"

const char* AddressedLoadOperation::StatusName(Status status) {
    switch (status) {
        case Status::None:
            return "None";
        case Status::Succeeded:
            return "Succeeded";
        case Status::Failed:
            return "Failed";
    }
    return "None";
}

void AddressedLoadOperation::Succeed(engine::Template* result) {
    m_result = result;
    m_status = result ? Status::Succeeded : Status::Failed;
    if (!result) m_errorMessage = "the load gave no template for " + m_assetGUID;
}

void AddressedLoadOperation::Fail(std::string message) {
    m_result = nullptr;
    m_status = Status::Failed;
    m_errorMessage = std::move(message);
}
