// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// The program's only contact with CUPS. It is a module of its own, loaded on
// the first print, so that starting the program maps no CUPS library (and
// the TLS and Kerberos libraries behind it).
#include "kitebagcups.h"

#include <cups/cups.h>

#include <cerrno>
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
// stopped. Where nothing takes the connection at once (no socket, connection
// refused, no such server) no scheduler runs; `failure` says so, or that the
// connection was not made in time.
http_t *connectToScheduler(Waiting &waiting, int &failure)
{
    // Made unconnected first, so that its error tells why connecting failed.
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0,
                                nullptr);
    if (!http) {
        failure = KITEBAG_CUPS_NO_SCHEDULER;
        return nullptr;
    }
    if (httpReconnect2(http, ConnectMilliseconds, nullptr) != 0) {
        failure = httpError(http) == ETIMEDOUT ? KITEBAG_CUPS_NO_ANSWER : KITEBAG_CUPS_NO_SCHEDULER;
        httpClose(http);
        return nullptr;
    }
    httpSetTimeout(http, AskEvery, keepWaiting, &waiting);
    return http;
}

// Whether a failed call lost the scheduler (the wait for it was given up, or
// the connection broke) rather than had its answer.
bool lostTheScheduler(const Waiting &waiting, http_t *http)
{
    return waiting.gaveUp || httpError(http) != 0;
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
    int status = KITEBAG_CUPS_OK;
    http_t *http = connectToScheduler(waiting, status);
    if (!http)
        return status;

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
        status = !lostTheScheduler(waiting, http) && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
            ? KITEBAG_CUPS_NO_DEFAULT
            : KITEBAG_CUPS_NO_ANSWER;
    }
    httpClose(http);
    return status;
}

extern "C" int kitebag_cups_print(const char *destination, const char *title, const char *pdf,
                                  size_t size, KiteBagKeepWaiting keep, void *data)
{
    Waiting waiting { keep, data };
    int status = KITEBAG_CUPS_OK;
    http_t *http = connectToScheduler(waiting, status);
    if (!http)
        return status;

    // One Print-Job request, document and all. With Create-Job and a document
    // sent after it, a scheduler that stalled before it answered Create-Job
    // kept the job it made, waiting for a document for a quarter of an hour.
    char uri[HTTP_MAX_URI], scheme[32], user[256], host[HTTP_MAX_HOST], resource[HTTP_MAX_URI];
    int port = 0;
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", destination);
    httpSeparateURI(HTTP_URI_CODING_NONE, uri, scheme, sizeof scheme, user, sizeof user, host,
                    sizeof host, &port, resource, sizeof resource);
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);

    // With its length given, the request is whole once its last byte is
    // written: from then on the scheduler has the job, or will have it once
    // it reads again. A request cut short makes no job.
    const bool sentWhole = cupsSendRequest(http, request, resource, ippLength(request) + size)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(http, pdf, size) == HTTP_STATUS_CONTINUE;
    ipp_t *response = sentWhole ? cupsGetResponse(http, resource) : nullptr;
    if (response && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE)
        status = KITEBAG_CUPS_OK;
    else if (response || !lostTheScheduler(waiting, http))
        status = KITEBAG_CUPS_REFUSED;
    else
        status = sentWhole ? KITEBAG_CUPS_UNCONFIRMED : KITEBAG_CUPS_NO_ANSWER;
    ippDelete(response);
    ippDelete(request);
    httpClose(http);
    return status;
}
