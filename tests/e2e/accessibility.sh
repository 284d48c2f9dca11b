#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A screen reader's view of the program: on the AT-SPI accessibility bus, as
# Orca uses it, every value reads by name with its meaning and unit, each page
# reads its text, every control works through its actions or its value, and
# new values and opened pages are announced (accessibility.py holds the checks). The program, the
# accessibility bus and the client share one private session bus; nothing of
# it may outlive the test.
source "$(dirname "$0")/lib.sh"
check_through_atspi "$(dirname "$0")/accessibility.py"
echo "passed"
