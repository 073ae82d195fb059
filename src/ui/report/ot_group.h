// The group report window ot_group: one form for a federal district, or a zone report.
#pragma once

#include <string>

class QWidget;

namespace tesk::ui {

class application;

// ot_group, modal, with its kind ("district" or a zone kind).
void open_ot_group(QWidget* parent, application& app, const std::string& kind);

}  // namespace tesk::ui
