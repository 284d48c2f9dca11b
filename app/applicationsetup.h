// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

// What the whole program relies on before its first window: its name for the
// desktop, the language it speaks, the faces the design names, screen-reader access to its own
// widgets, and its style. main() calls it once the application exists, and
// so do the tests, so that they run the program as it runs.
void setUpApplication();
