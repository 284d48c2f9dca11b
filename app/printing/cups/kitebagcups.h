// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

/* The interface of the program's CUPS module: a plain C interface, so that
 * the program can load the module with QLibrary on its first print and
 * resolve these two functions by name. The module knows no page or widget:
 * it names the default destination's paper, and sends finished PDF bytes.
 *
 * Every wait for the scheduler asks keepWaiting(data) every fraction of a
 * second whether to go on; when it returns 0 the call gives up and says how
 * far it got: KITEBAG_CUPS_NO_ANSWER, or KITEBAG_CUPS_UNCONFIRMED for a job
 * that had been sent whole. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum KiteBagCupsStatus {
    KITEBAG_CUPS_OK = 0,
    KITEBAG_CUPS_NO_DEFAULT = 1, /* the scheduler answered: it has no default destination */
    KITEBAG_CUPS_REFUSED = 2, /* the destination did not take the job */
    /* the scheduler gave no answer in time, and no job was sent whole: none prints */
    KITEBAG_CUPS_NO_ANSWER = 3,
    KITEBAG_CUPS_NO_SCHEDULER = 4, /* none runs: nothing took the connection */
    /* the job was sent whole but no answer came: it may still print */
    KITEBAG_CUPS_UNCONFIRMED = 5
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

/* Sends one PDF document as one job, titled `title`, to `destination`, in a
 * single request: the scheduler makes the job once it has the request whole,
 * document and all, so no job is left waiting for a document. */
int kitebag_cups_print(const char *destination, const char *title, const char *pdf, size_t size,
                       KiteBagKeepWaiting keepWaiting, void *data);

#ifdef __cplusplus
}
#endif
