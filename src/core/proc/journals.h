// The entry journal (jornform) and the control journal (jorncorr) of the sections.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "db/database.h"
#include "proc/context.h"

namespace tesk {

// Records that the current section of the current document has been stored:
// the first day stays, a second call changes nothing.
Result Write_jornform(const Database& db, const Context& ctx);
// The same inside the caller's write transaction; a failure throws DbError.
void write_jornform_row(const Database& db, const Context& ctx);
// Records the result of the check run that has just ended for the current section.
Result Write_jorncorr(const Database& db, const Context& ctx, bool lok);
// The same for the check of the section's stored figures, by a window that
// has just stored them (`just_stored`) or has left them as they were. Its
// failure says that the check is not recorded and, after a store, that the
// figures are stored: never that nothing was written.
Result record_stored_check(const Database& db, const Context& ctx, bool lok, bool just_stored);
// What such a failure says, `why` being its cause.
std::string check_not_recorded(bool just_stored, const std::string& why);
// Records the results of the check runs of a document's sections, (section,
// result) each, in one transaction; all of them or none. Rows that already
// hold today's result are left as they are.
Result Write_jorncorr(const Database& db, const Context& ctx,
                      const std::vector<std::pair<std::string, bool>>& results);

// Today as ISO text (yyyy-mm-dd), the form in which dates are stored.
std::string today_iso();
// An ISO date shown as dd.mm.yyyy.
std::string shown_date(const std::string& iso);

}  // namespace tesk
