#include "compound.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>

#include <stdexcept>

namespace tesk::test {

std::vector<std::uint8_t> workbook_stream(const std::filesystem::path& file) {
    GError* err = nullptr;
    GsfInput* in = gsf_input_stdio_new(file.c_str(), &err);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    GsfInfile* ole = gsf_infile_msole_new(in, &err);
    GsfInput* wb = ole ? gsf_infile_child_by_name(ole, "Workbook") : nullptr;
    if (!wb) throw std::runtime_error("no Workbook stream in " + file.string());
    std::vector<std::uint8_t> data(static_cast<std::size_t>(gsf_input_size(wb)));
    gsf_input_read(wb, data.size(), data.data());
    g_object_unref(wb);
    g_object_unref(ole);
    g_object_unref(in);
    return data;
}

void write_compound(const std::filesystem::path& file, const std::vector<std::uint8_t>& stream) {
    GError* err = nullptr;
    GsfOutput* out = gsf_output_stdio_new(file.c_str(), &err);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    GsfOutfile* ole = gsf_outfile_msole_new(out);
    GsfOutput* child = gsf_outfile_new_child(ole, "Workbook", FALSE);
    gsf_output_write(child, stream.size(), stream.data());
    gsf_output_close(child);
    g_object_unref(child);
    gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
    g_object_unref(out);
}

}  // namespace tesk::test
