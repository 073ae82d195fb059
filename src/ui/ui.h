// The windows of the program (Qt Widgets); they call the core library, never the other way.
#pragma once
