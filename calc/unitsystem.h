#pragma once

// The two unit systems the user can work in: centimetres or inches.
enum class UnitSystem { Metric, Imperial };
