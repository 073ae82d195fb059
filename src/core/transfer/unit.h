// One institution as a transfer program sees it: its register attributes and the tests on them.
#pragma once

#include <string>
#include <string_view>

namespace tesk::transfer {

// The register attributes of an institution, two-character classifier codes
// ("00": not applicable). A register lacking an attribute leaves it "00".
struct Unit {
    std::string num_of_unit, name_of_unit;
    std::string type_of_unit = "00", pr_place = "00", pr_owner = "00";
    // ОШ-1 (unit_osh1)
    std::string pr_lang = "00", pr_lang_2 = "00", pr_lang_3 = "00", pr_lang_4 = "00", pr_lang_5 = "00",
                pr_lang_6 = "00", pr_lang_7 = "00", pr_lang_8 = "00";
    std::string pr_school = "00", pr_high = "00", pr_elem = "00", pr_host = "00", pr_san = "00", pr_kor = "00",
                pr_forest = "00", pr_branch = "00", pr_orphan = "00";
    // 1-ДО (unit_do)
    std::string pr_od = "00", pr_cat = "00", pr_lic = "00";
    // 1-ОД (unit_od)
    std::string pr_type_dd = "00", pr_dd = "00";
    // ОШ-5 (unit_osh5)
    std::string pr_sv = "00", pr_educ = "00", pr_dn = "00", pr_session = "00";

    // The place of the institution's summary documents: the last character of pr_owner.
    std::string owner_place() const { return pr_owner.empty() ? std::string() : pr_owner.substr(pr_owner.size() - 1); }
};

// The number a two-digit code shows ("05" -> 5); 0 for a code that holds no number.
int code_number(std::string_view code);

// The tests of the register attributes, as every transfer program uses them.
bool town(const Unit& u);                // pr_place "01"; any other value is the countryside
bool general_school(const Unit& u);      // pr_school "01"-"03" and type_of_unit not "04"
bool host_test(const Unit& u);           // pr_host "02", or "01" with pr_san "02"
bool day_test(const Unit& u);            // pr_host "03", or "01" with pr_san "01"
bool d9_institution(const Unit& u);      // the host test, or type_of_unit above "02" in text order
bool boarding_school(const Unit& u);     // type_of_unit "02"
bool general_boarding(const Unit& u);    // a general school that is a boarding school: its 76-РИК postings also go to 76-РИК (интернаты)
bool branch(const Unit& u);              // pr_branch "02"
bool not_branch(const Unit& u);          // pr_branch "01" (any other value is neither)
bool school_kind_listed(const Unit& u);  // pr_school "01"-"03", whatever the type

}  // namespace tesk::transfer
