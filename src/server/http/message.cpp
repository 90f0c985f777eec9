#include "server/http/message.h"

#include <nlohmann/json.hpp>

namespace server {

Response Explain(const Refusal& refusal) {
    const nlohmann::json body{{"error", refusal.reason.code}, {"message", refusal.what()}};
    return {refusal.reason.status, "application/json", body.dump()};
}

}  // namespace server
