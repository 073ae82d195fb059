// Small procedures of the exchange: the cell adder, existence tests, the OKPO check, emptying and deleting tables.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "db/database.h"
#include "db/figure.h"
#include "proc/rows.h"

namespace tesk {

// In the cell adder and the counters each given code is compared with its
// field as data: two texts are equal when they agree as far as the shorter of
// the two reaches, so "1dosv" names the stored "1dosv " and "83rik  " names
// "83rik ". An empty code names nothing.

// Adds `nvalue` to field col_<ccol> ("03" … "40") of the allforms row with
// this key. Succeeds when a row took the value; fails, with a message for the
// caller's report, when the key names no stored row (nothing is written then)
// or the column is not a figure field. A failed statement throws DbError.
[[nodiscard]] Result update_allforms(const Database& db, std::string_view cyear, std::string_view cregion,
                                     std::string_view csubreg, std::string_view cform, std::string_view cplace,
                                     std::string_view crazdel, std::string_view crow, std::string_view ccol,
                                     Figure nvalue);

// 1 when another copy's database folder holds the three tables (named as
// table files, "allforms.dbf", or as tables), else 0.
int test_file_exist3(const std::filesystem::path& cpath_of_db, std::string_view cfile1, std::string_view cfile2,
                     std::string_view cfile3);

// 1 when table `ctable_name` ("allforms" or "performs", a ".dbf" ending
// allowed) holds a row of the document, else 0. The district is compared by
// its last three characters and, in performs, the institution by its last six.
int test_exist_forms(const Database& db, std::string_view cyear, std::string_view cregion,
                     std::string_view cnum_of_subreg, std::string_view cnum_of_unit, std::string_view ccur_form,
                     std::string_view cplace, std::string_view ctable_name);

// The check digit of an institution's statistical code: 0 valid, 1 wrong check
// digit, 8 when the text is not eight digits.
int test_okpo(std::string_view sokpo);

// Adds the figures col_03 … col_40 of a stored row to the memory values of the
// same names; always 1.
int Add_memvar(std::array<Figure, allforms_figure_columns>& memvars, const AllformsRow& row);
int Add_memvar(std::array<Figure, allforms_figure_columns>& memvars, const PerformsRow& row);

// Rows of `cname_table` (allforms or performs) of that year, region and
// district, and in performs of that institution.
long long Exist_Document(const Database& db, std::string_view cname_table, std::string_view ccur_year,
                         std::string_view cnum_of_region, std::string_view cnum_of_subreg,
                         std::string_view cnum_of_unit);
// The same for one form and place. For another table only year, region and district count.
long long Exist_Document_on_Form(const Database& db, std::string_view cname_table, std::string_view ccur_year,
                                 std::string_view cnum_of_region, std::string_view cnum_of_subreg,
                                 std::string_view cnum_of_unit, std::string_view cform, std::string_view cplace);
// 1 when one of unit_osh1, unit_osh5, unit_osh9, unit_do, unit_od lists an
// institution of that region and district (teachuni is not asked), else 0.
int Exist_all_unit(const Database& db, std::string_view cnum_of_region, std::string_view cnum_of_subreg);

// Empties every table of the list (table files in double quotes, separated by
// commas: "\"ALLFORMS.DBF\",\"PERFORMS.DBF\""), all in one transaction. Names
// of tables the database lacks are passed over.
Result Zap_Tables_Inlist(const Database& db, std::string_view clist_of_table);
Result Zap_Table(const Database& db, std::string_view cname_of_table);
// Deletes every row of the table whose field (num_of_region or num_of_subreg)
// names `cnum_of_region`, and removes for good the rows marked deleted.
Result Delete_subreg(const Database& db, std::string_view ctable_name, std::string_view cname_of_field,
                     std::string_view cnum_of_region);
// The same inside the caller's write transaction, for a table and field known
// to hold them; a failed statement throws DbError.
void delete_subreg_rows(const Database& db, const std::string& table, const std::string& field,
                        std::string_view value);

// 1 when another copy's folder holds the tables unit_osh1, unit_osh5,
// unit_osh9, unit_do, unit_od, performs and allforms, each with rows of one
// district at most; -2 otherwise.
int test_subreg(const std::filesystem::path& cpath);

// The table a table-file name names ("ALLFORMS.DBF" -> "allforms"), or "" when
// it is none of the database's own.
std::string table_of_file(std::string_view name);

}  // namespace tesk
