// The program's version as the window reports it to the toolkit.
#pragma once

inline constexpr char kVersionNumber[] = "1.0.0.1";
