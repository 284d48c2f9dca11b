// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// The program's only contact with CUPS. It is a module of its own, loaded on
// the first print, so that starting the program maps no CUPS library (and
// the TLS and Kerberos libraries behind it).
#include "kitebagcups.h"

#include <cups/cups.h>

#include <cstring>

namespace {

// A wait for the scheduler asks this often, in seconds, whether to go on.
constexpr double AskEvery = 0.2;
// Connecting to a local socket takes no time; to a server by name, a little.
constexpr int ConnectMilliseconds = 5000;

struct Waiting {
    KiteBagKeepWaiting keepWaiting;
    void *data;
    bool gaveUp = false;
};

int keepWaiting(http_t *, void *context)
{
    auto *waiting = static_cast<Waiting *>(context);
    if (waiting->keepWaiting(waiting->data))
        return 1;
    waiting->gaveUp = true;
    return 0;
}

// A connection of our own to the scheduler: on libcups' default connection a
// call waits for as long as the scheduler does, which is for ever when it is
// stopped.
http_t *connectToScheduler(Waiting &waiting)
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                ConnectMilliseconds, nullptr);
    if (http)
        httpSetTimeout(http, AskEvery, keepWaiting, &waiting);
    return http;
}

// A failed call is the scheduler's answer unless the wait for it was given
// up or the connection broke.
int failure(const Waiting &waiting, http_t *http, int answered)
{
    return waiting.gaveUp || httpError(http) != 0 ? KITEBAG_CUPS_NO_ANSWER : answered;
}

// The media that the destination prints on when a job names none. libcups'
// own default takes only the destination's "media" option, which a queue
// set up with a PPD does not have, and says US Letter then; that queue's
// default media is the printer's "media-default".
bool defaultMedia(http_t *http, cups_dest_t *dest, cups_dinfo_t *info, cups_size_t &size)
{
    const char *media = cupsGetOption("media", dest->num_options, dest->options);
    if (!media) {
        if (ipp_attribute_t *byPrinter = cupsFindDestDefault(http, dest, info, "media"))
            media = ippGetString(byPrinter, 0, nullptr);
    }
    return (media
            && cupsGetDestMediaByName(http, dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size))
        || cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
}

} // namespace

extern "C" int kitebag_cups_default_paper(KiteBagCupsPaper *paper, KiteBagKeepWaiting keep,
                                          void *data)
{
    *paper = {};
    Waiting waiting { keep, data };
    http_t *http = connectToScheduler(waiting);
    if (!http)
        return KITEBAG_CUPS_NO_ANSWER;

    int status = KITEBAG_CUPS_OK;
    if (cups_dest_t *dest = cupsGetNamedDest(http, nullptr, nullptr)) {
        std::strncpy(paper->destination, dest->name, sizeof paper->destination - 1);
        // A destination that names no media still prints: the caller picks a paper.
        if (cups_dinfo_t *info = cupsCopyDestInfo(http, dest)) {
            cups_size_t size;
            if (defaultMedia(http, dest, info, size)) {
                paper->width = size.width;
                paper->length = size.length;
                paper->left = size.left;
                paper->bottom = size.bottom;
                paper->right = size.right;
                paper->top = size.top;
            }
            cupsFreeDestInfo(info);
        }
        cupsFreeDests(1, dest);
        if (waiting.gaveUp)
            status = KITEBAG_CUPS_NO_ANSWER;
    } else {
        // libcups says "no default destination" after a wait given up, too.
        status = failure(waiting, http,
                         cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? KITEBAG_CUPS_NO_DEFAULT
                                                                       : KITEBAG_CUPS_NO_ANSWER);
    }
    httpClose(http);
    return status;
}

extern "C" int kitebag_cups_print(const char *destination, const char *title, const char *pdf,
                                  size_t size, KiteBagKeepWaiting keep, void *data)
{
    Waiting waiting { keep, data };
    http_t *http = connectToScheduler(waiting);
    if (!http)
        return KITEBAG_CUPS_NO_ANSWER;

    int status = KITEBAG_CUPS_REFUSED;
    cups_dest_t *dest = cupsGetNamedDest(http, destination, nullptr);
    cups_dinfo_t *info = dest ? cupsCopyDestInfo(http, dest) : nullptr;
    int job = 0;
    if (info && cupsCreateDestJob(http, dest, info, &job, title, 0, nullptr) == IPP_STATUS_OK) {
        if (cupsStartDestDocument(http, dest, info, job, title, CUPS_FORMAT_PDF, 0, nullptr, 1)
                == HTTP_STATUS_CONTINUE
            && cupsWriteRequestData(http, pdf, size) == HTTP_STATUS_CONTINUE
            && cupsFinishDestDocument(http, dest, info) == IPP_STATUS_OK) {
            status = KITEBAG_CUPS_OK;
        } else {
            // A job without its document would wait in the queue for a while.
            cupsCancelDestJob(http, dest, job);
        }
    }
    if (status != KITEBAG_CUPS_OK)
        status = failure(waiting, http, status);
    cupsFreeDestInfo(info);
    cupsFreeDests(dest ? 1 : 0, dest);
    httpClose(http);
    return status;
}
