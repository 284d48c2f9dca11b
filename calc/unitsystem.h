// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

// The two unit systems the user can work in: centimetres or inches.
enum class UnitSystem { Metric, Imperial };
