// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

/* The interface of the program's CUPS module: a plain C interface, so that
 * the program can load the module with QLibrary on its first print and
 * resolve these two functions by name. The module knows no page or widget:
 * it names the default destination's paper, and sends finished PDF bytes.
 *
 * Every wait for the scheduler asks keepWaiting(data) every fraction of a
 * second whether to go on; when it returns 0 the call gives up and says
 * KITEBAG_CUPS_NO_ANSWER. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum KiteBagCupsStatus {
    KITEBAG_CUPS_OK = 0,
    KITEBAG_CUPS_NO_DEFAULT = 1, /* the scheduler answered: it has no default destination */
    KITEBAG_CUPS_REFUSED = 2, /* the destination did not take the job */
    KITEBAG_CUPS_NO_ANSWER = 3 /* the scheduler could not be reached, or gave no answer in time */
};

typedef int (*KiteBagKeepWaiting)(void *data);

/* The default destination and the size and margins of its default media, in
 * hundredths of a millimetre; the lengths are 0 where it names no media. */
struct KiteBagCupsPaper {
    char destination[256];
    int width, length;
    int left, bottom, right, top;
};

int kitebag_cups_default_paper(struct KiteBagCupsPaper *paper, KiteBagKeepWaiting keepWaiting,
                               void *data);

/* Sends one PDF document as one job, titled `title`, to `destination`. */
int kitebag_cups_print(const char *destination, const char *title, const char *pdf, size_t size,
                       KiteBagKeepWaiting keepWaiting, void *data);

#ifdef __cplusplus
}
#endif
