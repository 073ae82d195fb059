// Upload of a district's figures of one form to the data warehouse, and registration of a region there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "db/database.h"
#include "util/settings.h"

namespace tesk {

// Settings of the warehouse connection; never logged or shown.
inline constexpr const char* warehouse_dsn_key = "warehouse_dsn";
inline constexpr const char* warehouse_login_key = "warehouse_login";
inline constexpr const char* warehouse_password_key = "warehouse_password";
// The second data source, through which regions are registered (no login, no password).
inline constexpr const char* warehouse_region_dsn_key = "warehouse_region_dsn";
// How long connecting, and each statement, may wait for the warehouse before the
// upload gives up and rolls back.
inline constexpr const char* warehouse_login_seconds_key = "warehouse_login_seconds";
inline constexpr const char* warehouse_statement_seconds_key = "warehouse_statement_seconds";

// Lines for the operator while the upload runs (the connection, the load
// statement, the running count); free in form, free of secrets.
struct UploadProgress {
    std::function<void(const std::string&)> line;
    std::function<void(long long)> count;
};

struct UploadResult {
    enum class Status {
        Done,           // the form's cells of the year were replaced and every load committed
        NotConfigured,  // no setting names a warehouse and ODBC knows no data source of the default name: nothing was sent
        NotRegistered,  // the district has no warehouse id: nothing was sent
        NoConnection,   // the warehouse could not be reached: nothing changed there
        Failed,         // a statement failed: everything of this run was rolled back
    };
    Status status = Status::Failed;
    std::string message;   // for the operator or standard error: never the connection string or a secret
    long long counted = 0; // cells counted (sent or zero), as the operator sees them
    long long sent = 0;    // cells loaded
    bool ok() const { return status == Status::Done; }
};

// Uploads the figures of form `cform`, place `cplace`, of district `cs` for
// every stored year, after the warehouse's cells of year `cy` were deleted:
// the deletion and every load are one transaction, committed together or
// rolled back together. Uses the data source, login, password and timeouts of
// `settings`; a warehouse that does not answer in time ends the upload, rolled back.
UploadResult convert_data(const Database& db, const Settings& settings, const std::string& cy, const std::string& cs,
                          const std::string& cform, const std::string& cplace, const UploadProgress& progress = {});

struct RegionResult {
    bool ok = false;
    std::int64_t region_id = 0;  // the id the warehouse gave, when ok
    std::string message;
};

// Registers region "000093" of the federal level in the warehouse (its next
// id from sequence s_id, a row of v_region) and stores the id in
// subreg.dwh_id_region.
RegionResult convert_region(const Database& db, const Settings& settings);

}  // namespace tesk
