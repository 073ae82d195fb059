/*
 * Builds the export's text files in memory and writes them to the folder at the end. Fields join
 * into a record, records into a file, finished files into an ExportRun; add() only collects them
 * and write() does the disk work, so it comes last.
 */
#include "exchange/statistics/exchange_file.h"

#include <algorithm>

#include "proc/codes.h"
#include "util/files.h"

namespace tesk {

ExchangeRecord& ExchangeRecord::whole(std::int64_t n) {
    // The separator goes before every field but the first: whole(13240) and then whole(-1) give
    // "13240#-1".
    if (!text_.empty()) text_ += '#';
    text_ += std::to_string(n);
    return *this;
}

ExchangeRecord& ExchangeRecord::figure(Figure f) {
    if (!text_.empty()) text_ += '#';
    text_ += f.text2();
    return *this;
}

void ExchangeFile::add_once(const ExchangeRecord& r) {
    if (seen_.insert(r.text()).second) records_.push_back(r.text());
}

std::string ExchangeFile::bytes() const {
    std::string out;
    for (const std::string& r : records_) {
        out += r;
        out += "\r\n";
    }
    return out;
}

Result ExportRun::add(ExchangeFile file) { return add(file.name(), file.bytes()); }

Result ExportRun::add(std::string name, std::string bytes) {
    if (std::find(names_.begin(), names_.end(), name) != names_.end())
        return Result::failure("Файл " + name + " уже выгружен в этом сеансе под другой раздел или форму.");
    // names_ and contents_ run in parallel: write() pairs them by index, so both must grow
    // together.
    names_.push_back(std::move(name));
    contents_.push_back(std::move(bytes));
    return {};
}

Result ExportRun::write() {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        Result r = write_file_whole(folder_ / names_[i], contents_[i], 0666, "файл выгрузки");
        if (r) continue;
        std::string message = r.message();
        if (i > 0) {
            message += ". Уже записаны:";
            for (std::size_t k = 0; k < i; ++k) message += " " + names_[k];
        }
        return Result::failure(message);
    }
    return {};
}

std::string exchange_file_name(std::string_view prefix, int number) {
    return std::string(prefix) + Get_razdel_str(number) + ".txt";
}

}  // namespace tesk
