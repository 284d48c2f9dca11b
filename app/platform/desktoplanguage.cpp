// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "desktoplanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The translations installed, the program's and Qt's, and their language.
std::unique_ptr<QTranslator> installedProgram;
std::unique_ptr<QTranslator> installedQt;
// English until a language is installed, so before the first call languageNumberStyle writes a
// point as the decimal separator.
QLocale installedLanguage(QLocale::English);

void replaceInstalled(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> translator)
{
    // The translator installed before is taken out of the application first and then freed; a null
    // one leaves the slot empty, with nothing installed.
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

// The program's translation into the language of `locale`, compiled in.
std::unique_ptr<QTranslator> programTranslation(const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>();
    // For fr_CA it looks in the compiled-in :/i18n folder for zarvo-kite-bag_fr_CA and then
    // zarvo-kite-bag_fr, among others; a null result means no translation.
    if (!translator->load(locale, QStringLiteral("zarvo-kite-bag"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        return nullptr;
    return translator;
}

} // namespace

QLocale installDesktopLanguage(const QStringList &languages)
{
    QLocale chosen(QLocale::English);
    std::unique_ptr<QTranslator> program;
    for (const QString &language : languages) {
        const QLocale locale(language);
        // English ends the search: the program's own texts are English, so no language listed
        // after it can win.
        if (locale.language() == QLocale::English)
            break;
        // A name QLocale cannot read gives the C locale, which is skipped rather than taken as
        // English.
        if (locale.language() == QLocale::C)
            continue;
        program = programTranslation(locale);
        if (program) {
            chosen = locale;
            break;
        }
    }
    std::unique_ptr<QTranslator> qt;
    // Qt's translation comes only beside the program's own, so an English program never gets
    // translated buttons.
    if (program) {
        // Where Debian's qt6-translations-l10n is missing, Qt's buttons stay English.
        qt = std::make_unique<QTranslator>();
        if (!qt->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    }
    // Both are replaced even by nothing, so a second call that falls back to English takes out the
    // earlier language.
    replaceInstalled(installedProgram, std::move(program));
    replaceInstalled(installedQt, std::move(qt));
    installedLanguage = chosen;
    return chosen;
}

NumberStyle languageNumberStyle()
{
    // The decimal point comes from the chosen locale (a comma for German), while the unit
    // abbreviations go through the translation installed.
    return NumberStyle {
        installedLanguage.decimalPoint().toStdString(),
        QCoreApplication::translate("Units", "cm", "centimetres, after a value: 80.54 cm")
            .toStdString(),
        QCoreApplication::translate("Units", "in.", "inches, after a value: 31.70 in.")
            .toStdString(),
    };
}
