/*
 * Uploads the stored cells of one form and district to the data warehouse over ODBC, and registers
 * a region there. The upload reads everything it needs from the local database first, then deletes
 * and loads in a single warehouse transaction, so a failure leaves the warehouse as it was. The
 * two halves meet in subreg.dwh_id_region: registration writes the warehouse's identifier there,
 * and the upload refuses a district whose identifier is missing or 0. The placement rules in the
 * warehouse namespace decide which cells go and under what line and column.
 */
#include "exchange/warehouse.h"

#include <optional>
#include <vector>

#include "exchange/odbc.h"
#include "exchange/warehouse_rules.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

namespace {

// Every statement the warehouse receives, in the dialect of its server
// (PostgreSQL: procedures are called with CALL and bound values).
namespace statements {
// The arguments are year, region identifier, form code and dimension; delete_year binds them in
// this order.
constexpr const char* delete_form = "CALL p_utils.delete_data_from_form_reg(?, ?, ?, ?)";
// The arguments are year, region identifier, form code, section, line, column, value, flag and
// dimension; set_load must keep to this order.
constexpr const char* load_cell = "CALL p_utils.LoadData(?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* next_region_id = "SELECT nextval('s_id')";
constexpr const char* insert_region =
    "INSERT INTO v_region (region_id, economic_region_id, federal_district_id, name) VALUES (?, ?, ?, ?)";
}  // namespace statements

void say(const UploadProgress& p, const std::string& line) {
    if (p.line) p.line(line);
}

// Whether a warehouse is configured: a setting of the warehouse given, or
// a data source of the upload's default name known to ODBC.
bool warehouse_configured(const Settings& settings) {
    for (const char* key : {warehouse_dsn_key, warehouse_login_key, warehouse_password_key, warehouse_region_dsn_key})
        if (settings.given(key)) return true;
    return odbc::data_source_defined(settings.get(warehouse_dsn_key));
}

// An empty result means that no live district has this code, while 0 means that the district is
// known but not registered. convert_data words its message by that difference.
std::optional<std::int64_t> warehouse_id_of(const Database& db, const std::string& cs) {
    auto st = db.prepare("SELECT dwh_id_region FROM subreg WHERE num_of_subreg = ?1 AND deleted = 0 LIMIT 1");
    st.bind(1, cs);
    if (!st.step()) return std::nullopt;
    return st.integer(0);
}

struct StoredRow {
    int year = 0, section = 0, row = 0;
    std::string code;
    std::vector<Figure> figures;  // col_03 … col_40
};

std::vector<StoredRow> rows_of_section(const Database& db, const std::string& form, const std::string& razdel,
                                       const std::string& place, const std::string& subreg) {
    // The four key columns come first, so figure j, counted from 0, is read from result column 4 +
    // j. A change to the fixed part of the list must move that offset too.
    std::string sql = "SELECT cur_year, razdel, num_of_row, code_of_form";
    for (int j = 1; j <= allforms_figure_columns; ++j) sql += ", " + Get_name_of_col(j);
    // Sorting by rowid gives the rows in a fixed order, and with it the cells, which the batches
    // and the replay in locate address by position.
    sql += " FROM allforms WHERE code_of_form = ?1 AND razdel = ?2 AND place = ?3 AND num_of_subreg = ?4 ORDER BY rowid";
    auto st = db.prepare(sql);
    st.bind(1, form).bind(2, razdel).bind(3, place).bind(4, subreg);
    std::vector<StoredRow> rows;
    while (st.step()) {
        StoredRow r;
        r.year = Get_row_dig(st.text(0));
        r.section = Get_razdel_dig(st.text(1));
        r.row = Get_row_dig(st.text(2));
        r.code = st.text(3);
        r.figures.reserve(allforms_figure_columns);
        for (int j = 0; j < allforms_figure_columns; ++j) r.figures.push_back(st.figure(4 + j));
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace

namespace {

// One cell for the warehouse: the arguments of its load call.
struct LoadCall {
    int year = 0, section = 0, flag = 0;
    std::string code, line, column, value;
    long long counted = 0;  // cells counted up to this one, as the operator sees them
};

// The cells of form `form`, place `place`, of district `cs` for every stored
// year, in the order they are loaded; `counted` receives every cell counted.
std::vector<LoadCall> cells_to_load(const Database& db, const std::string& form, const std::string& place,
                                    const std::string& cs, long long& counted) {
    std::vector<LoadCall> calls;
    const int nraz = Get_count_of_razdel(db, form);
    for (int s = 1; s <= nraz; ++s) {
        const std::string razdel = Get_razdel_str(s);
        // The cap keeps j - 1 inside r.figures, which holds exactly allforms_figure_columns
        // values.
        const int ncols = std::min(Get_count_of_col_on_razdel(db, form, razdel), allforms_figure_columns);
        for (const StoredRow& r : rows_of_section(db, form, razdel, place, cs)) {
            const std::string code_sent = trim(r.code);
            for (int j = 1; j <= ncols; ++j) {
                // Figures start at col_03, so figure j stands in column j + 2. A section of 5
                // figures runs from column 3 to column 7, and ncols + 2 names the last one.
                warehouse::CellAt cell{r.code, r.year, r.section, r.row, j + 2, ncols + 2};
                warehouse::Placement at = warehouse::place_cell(cell);
                Figure value = r.figures[static_cast<std::size_t>(j - 1)];
                // A zero cell is counted but not sent. Cells 4, 0, 7 give counted = 3 and two
                // calls, which carry 1 and 3, so the progress shown later includes the zeros
                // passed over.
                if (!warehouse::left_out(cell, at.column)) {
                    ++counted;
                    if (!value.is_zero())
                        calls.push_back({r.year, r.section, at.flag, code_sent, at.line, at.column, value.text2(), counted});
                }
                // The test comes after the cell has been handled, so the cell that ends the row is
                // still loaded, and it also applies to a cell that was left out.
                if (warehouse::row_ends_after(cell, at.column)) break;
            }
        }
    }
    return calls;
}

// What the operator is told of a cell the warehouse refused.
std::string refused_cell(const LoadCall& c, std::int64_t region_id, const std::string& why) {
    return "Ошибка при загрузке ячейки: " + why + "\nпериод " + std::to_string(c.year) + "\nкод региона " +
           std::to_string(region_id) + "\nформа " + c.code + "\nраздел " + std::to_string(c.section) + "\nстрока " +
           c.line + "\nграфа " + c.column + "\nзначение " + c.value + "\nпризнак " + std::to_string(c.flag);
}

// Cells sent to the warehouse in one round trip.
constexpr std::size_t load_batch = 256;

odbc::Timeouts warehouse_timeouts(const Settings& settings) {
    return {settings.seconds(warehouse_login_seconds_key), settings.seconds(warehouse_statement_seconds_key)};
}

}  // namespace

// The checks run from the cheapest to the most far-reaching: settings, local data, registration,
// connection. Each has its own status, and up to the first deletion a return leaves nothing to
// undo in the warehouse.
UploadResult convert_data(const Database& db, const Settings& settings, const std::string& cy, const std::string& cs,
                          const std::string& cform, const std::string& cplace, const UploadProgress& progress) {
    UploadResult out;
    // form is the code as the local tables hold it and is used for the queries; form_sent is the
    // trimmed code that the warehouse receives.
    const std::string form = form_code(cform);
    const std::string form_sent = trim(form);
    const int dimension = warehouse::dimension_of(form, cplace);
    const int year = Get_row_dig(cy);

    if (!warehouse_configured(settings)) {
        out.status = UploadResult::Status::NotConfigured;
        out.message = "Хранилище данных не настроено: в файле настроек не задан источник данных хранилища "
                      "(warehouse_dsn), а источника данных по умолчанию ODBC не знает. Хранилище называют "
                      "настройки warehouse_dsn, warehouse_login и warehouse_password (выгрузка) и "
                      "warehouse_region_dsn (регистрация регионов). В хранилище ничего не выгружено.";
        return out;
    }

    std::optional<std::int64_t> region_id;
    std::vector<LoadCall> calls;
    long long counted = 0;
    try {
        region_id = warehouse_id_of(db, cs);
        // The cells are collected before the connection is opened, so a local database error never
        // interrupts an open warehouse transaction.
        if (region_id && *region_id != 0) calls = cells_to_load(db, form, cplace, cs, counted);
    } catch (const DbError& e) {
        out.status = UploadResult::Status::Failed;
        out.message = std::string("Выгрузка в хранилище данных не выполнена: ") + e.what();
        return out;
    }
    if (!region_id || *region_id == 0) {
        out.status = UploadResult::Status::NotRegistered;
        out.message = "Район " + cs + (region_id ? " не зарегистрирован в хранилище данных" : " не найден в справочнике районов") +
                      ": в хранилище ничего не выгружено.";
        return out;
    }

    // Optional, because opening may throw and the lambdas below need the connection after that try
    // block has ended.
    std::optional<odbc::Connection> conn;
    try {
        conn.emplace(odbc::Connection::open(settings.get(warehouse_dsn_key), settings.get(warehouse_login_key),
                                            settings.get(warehouse_password_key), warehouse_timeouts(settings)));
        // This must come before the first statement; with autocommit on, the deletion would stand
        // even if a later load failed.
        conn->set_autocommit(false);
    } catch (const odbc::Error& e) {
        out.status = UploadResult::Status::NoConnection;
        out.message = std::string("Нет соединения с хранилищем данных: ") + e.what();
        return out;
    }
    say(progress, "Соединение с хранилищем данных установлено.");

    // The deletion and every load below are one transaction: an error anywhere
    // rolls all of it back, and the warehouse keeps what it held.
    auto give_up = [&] {
        try {
            conn->rollback();
        } catch (const odbc::Error&) {
            // The connection is closed next, which gives the transaction up all the same.
        }
    };
    // Earlier batches may have raised out.sent already; they are rolled back here, so the number
    // returns to 0.
    auto failed = [&](std::string what) {
        give_up();
        out.status = UploadResult::Status::Failed;
        out.message = "Выгрузка в хранилище данных не выполнена, в хранилище ничего не изменилось. " + what;
        out.sent = 0;
        return out;
    };
    // Shared by the upload and by locate, which has to start from the same deleted state to meet
    // the same error.
    auto delete_year = [&] {
        auto del = conn->prepare(statements::delete_form);
        del.set_integer(1, year).set_integer(2, *region_id).set_text(3, form_sent).set_integer(4, dimension);
        del.execute();
    };
    auto set_load = [&](odbc::Statement& load, const LoadCall& c) {
        // The value travels as decimal text, not as a binary floating-point number, so the digits
        // made by text2 are the ones sent.
        load.set_integer(1, c.year)
            .set_integer(2, *region_id)
            .set_text(3, c.code)
            .set_integer(4, c.section)
            .set_text(5, c.line)
            .set_text(6, c.column)
            .set_decimal(7, c.value)
            .set_integer(8, c.flag)
            .set_integer(9, dimension);
    };
    // The cell a failed batch stumbled on: the same work again, cell by cell
    // from the batch on, in a transaction that is rolled back as well.
    auto locate = [&](std::size_t batch_start, const std::string& why) -> std::string {
        try {
            delete_year();
            auto load = conn->prepare(statements::load_cell);
            for (std::size_t i = 0; i < calls.size(); i += load_batch) {
                const std::size_t end = std::min(calls.size(), i + load_batch);
                for (std::size_t k = i; k < end; ++k) {
                    set_load(load, calls[k]);
                    if (i < batch_start) {
                        load.add_row();
                        continue;
                    }
                    try {
                        // A timeout does not show that this cell is at fault, so it is not
                        // reported as a refused cell.
                        load.execute();
                    } catch (const odbc::Timeout&) {
                        throw;
                    } catch (const odbc::Error& e) {
                        return refused_cell(calls[k], *region_id, e.what());
                    }
                }
                load.execute_rows();
                // The batch under suspicion is the last one worth replaying; later cells had not
                // been sent when the error came.
                if (i >= batch_start) break;
            }
        } catch (const odbc::Error&) {
        }
        // Reached when the replay finds no refused cell or fails in some other way; the reason of
        // the first failure is then reported.
        return "Ошибка при загрузке ячеек: " + why;
    };

    try {
        try {
            // The inner try gives a failed deletion its own message, while a timeout passes on to
            // the handler shared by all steps.
            delete_year();
        } catch (const odbc::Timeout&) {
            throw;
        } catch (const odbc::Error& e) {
            return failed("Ошибка при удалении данных формы " + form_sent + " за " + cy + " год: " + e.what());
        }
        auto load = conn->prepare(statements::load_cell);
        say(progress, statements::load_cell);
        // 600 calls go as 0–255, 256–511 and 512–599. With no calls the loop is skipped and the
        // commit below makes the deletion alone final.
        for (std::size_t i = 0; i < calls.size(); i += load_batch) {
            const std::size_t end = std::min(calls.size(), i + load_batch);
            for (std::size_t k = i; k < end; ++k) {
                set_load(load, calls[k]);
                load.add_row();
            }
            try {
                load.execute_rows();
            } catch (const odbc::Timeout&) {
                throw;
            } catch (const odbc::Error& e) {
                // The replay needs the state before the upload, so the failed transaction ends
                // here; failed then rolls back the replay as well.
                give_up();
                std::string why = locate(i, e.what());
                return failed(why);
            }
            // A running total and not the size of the batch; it holds only if the commit succeeds.
            out.sent = static_cast<long long>(end);
            if (progress.count) progress.count(calls[end - 1].counted);
        }
        // Nothing sent so far is final before this call, and an error in it is reported as a
        // failed upload too.
        conn->commit();
    } catch (const odbc::Timeout& e) {
        return failed("Хранилище данных не отвечает: " + std::string(e.what()) + ".");
    } catch (const odbc::Error& e) {
        return failed(e.what());
    }
    out.counted = counted;
    // Zero cells after the last one sent have not been shown yet. Cells 4, 0, 7, 0 end the loop at
    // 3, and this call reports 4; if all cells are zero, it is the only report.
    if (progress.count && out.counted > (calls.empty() ? 0 : calls.back().counted)) progress.count(out.counted);
    out.status = UploadResult::Status::Done;
    out.message = "Выгружено в хранилище данных ячеек: " + std::to_string(out.sent) + " (учтено " +
                  std::to_string(out.counted) + ").";
    say(progress, out.message);
    return out;
}

// Works in three steps across two databases: read the region locally, insert it in the warehouse
// under a new sequence value, store that value locally. No transaction spans both sides, so the
// last step can fail after the insert has taken effect.
RegionResult convert_region(const Database& db, const Settings& settings) {
    RegionResult out;
    struct Region {
        std::string code, name;
        std::int64_t ea = 0, fd = 0;
    };
    std::optional<Region> region;
    try {
        // The left joins keep a region that has no matching economic area or federal district; its
        // identifier is then sent as 0.
        auto st = db.prepare(
            "SELECT s.num_of_subreg, s.name_of_subreg, COALESCE(e.dwh_id_ea, 0), COALESCE(d.dwh_id_fd, 0) "
            "FROM subreg s LEFT JOIN econarea e ON e.num_of_area = s.num_of_area "
            "LEFT JOIN district d ON d.num_of_fd = s.num_of_fd WHERE s.num_of_region = '000' AND s.deleted = 0 "
            "ORDER BY s.num_of_subreg");
        // The loop runs to the end, so if several rows carry the code the last one is used.
        while (st.step())
            if (st.text(0) == "000093") region = Region{st.text(0), trim(st.text(1)), st.integer(2), st.integer(3)};
    } catch (const DbError& e) {
        out.message = std::string("Ошибка базы данных: ") + e.what();
        return out;
    }
    if (!region) {
        out.message = "В справочнике районов нет региона 000093: регистрировать нечего.";
        return out;
    }
    try {
        auto conn = odbc::Connection::open(settings.get(warehouse_region_dsn_key), "", "", warehouse_timeouts(settings));
        // The insert takes effect at once, as no commit follows it.
        conn.set_autocommit(true);
        auto next = conn.prepare(statements::next_region_id);
        next.execute();
        // A missing row and a null value both count as no identifier, and throwing odbc::Error
        // brings them to the handler below. Warehouse columns are numbered from 1, those of the
        // local statements from 0.
        if (!next.fetch()) throw odbc::Error("последовательность s_id не дала значения");
        auto id = next.get_integer(1);
        if (!id) throw odbc::Error("последовательность s_id не дала значения");
        auto ins = conn.prepare(statements::insert_region);
        ins.set_integer(1, *id).set_integer(2, region->ea).set_integer(3, region->fd).set_text(4, region->name);
        ins.execute();
        out.region_id = *id;
    } catch (const odbc::Error& e) {
        out.message = std::string("Регион не зарегистрирован в хранилище данных: ") + e.what();
        return out;
    }
    Result stored = in_transaction(db, [&] {
        auto up = db.prepare("UPDATE subreg SET dwh_id_region = ?1 WHERE num_of_region = '000' AND num_of_subreg = '000093'");
        up.bind(1, out.region_id).run();
    });
    // By now region_id is set and the warehouse holds the region, so the message names the code
    // for the operator; ok stays false, and callers must judge success by ok, not by region_id.
    if (!stored) {
        out.message = "Регион зарегистрирован в хранилище под кодом " + std::to_string(out.region_id) +
                      ", но код не записан в справочник районов: " + stored.message();
        return out;
    }
    out.ok = true;
    out.message = "Регион зарегистрирован в хранилище данных под кодом " + std::to_string(out.region_id) + ".";
    return out;
}

}  // namespace tesk
