// Directory row of primary form "Данные", the source of Д-3.
#include "forms/forms_list.h"

namespace tesk {

// One section with the grid of Д-3 section 01.
std::vector<FormInfo> d3p_forms() { return {primary_form("d3p   ", "Данные", 9, {{27, 6}})}; }

}  // namespace tesk
