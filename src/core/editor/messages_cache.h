// The messages of the sections' formulas, read once per connection and read again when table correct changes.
#pragma once

#include <string>

#include "check/engine.h"
#include "db/database.h"

namespace tesk {

// What load_messages gives for the section, from the connection's cache.
// Throws DbError as load_messages does.
const check::Messages& cached_messages(const Database& db, const std::string& form, const std::string& razdel);

}  // namespace tesk
