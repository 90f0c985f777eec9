#pragma once

#include "server/db/connection.h"
#include "server/db/dialect.h"

namespace server {

/// Within a transaction, makes the tables of an empty database. Throws when they are of another version.
void EnsureSchema(Connection& connection, const Dialect& dialect);

}  // namespace server
