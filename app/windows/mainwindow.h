// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// windows/: the program's windows, where they go, and the procedures that tie them together.

#pragma once

#include "numberformat.h"
#include "pageid.h"
#include "unitsystem.h"

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

struct ShownValues;
class ClickLabel;
class PagePrinter;
class PageWindow;
class QLabel;
class QRadioButton;
class QSlider;
class QWindow;
class TextLabel;

// The main window: the control panel with the photograph, the two sliders, the
// page buttons and the unit choice. It owns the application state and the five
// page windows, and runs every procedure that ties them together:
//   slider events      -> calculateBag: value labels on three windows + diagram
//   option buttons     -> the unit switch: unit labels, ranges, positions
//   page buttons       -> the page sequence: hideForms, place, show
//   minimise / restore -> hideForms / show the current page again
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The design's client area, and the menu bar's height above it.
    static constexpr QSize ClientSize { 235, 555 };
    static constexpr int MenuBarHeight = 20;

    // `printer` replaces the system's default printer (tests); null for the real one.
    explicit MainWindow(PagePrinter *printer = nullptr);
    ~MainWindow() override;

    PageWindow *page(PageId id) const { return m_pages[pageIndex(id)].get(); }
    PageId currentPage() const { return m_currentPage; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows the values of the sliders' positions on every window, hidden
    // pages too, and has the diagram drawn.
    void calculateBag();
    void hideForms();
    void buildControls();
    void buildMenus();
    void buildShortcuts();
    // The menu bar's first menu, as F10 opens it on the desktop.
    void openMenuBar();
    // Gives the keyboard back to the control that had it before the menus.
    void noteKeyboardBeforeMenus();
    void leaveMenuBar();
    void printShownPage();
    // Tab or Shift+Tab on a page: the keyboard goes to the main window.
    void takeKeyboardFromPage(bool forward);
    void startUp();
    void showStartUpPage();
    void showPage(PageId id);
    // Places a hidden page beside the main window, within the screen.
    void placeBeside(PageWindow *page);
    // The frame the window manager gives a page, in device pixels.
    QMargins pageFrameMargins() const;
    // What screen readers hear of the sliders and the unit choice.
    void describeSliders(const ShownValues &values);
    void switchUnits(UnitSystem target);
    void showAbout();
    UnitSystem unitSystem() const;

    std::unique_ptr<PagePrinter> m_ownPrinter;
    PagePrinter *m_printer = nullptr;
    std::array<std::unique_ptr<PageWindow>, 5> m_pages;

    // Application state; the unit system is the unit options' selection.
    PageId m_currentPage = PageId::Layout;
    bool m_startUpPageShown = false;
    // Whether the user has picked a unit system yet; until then the unit and
    // allowance labels keep their design captions.
    bool m_unitSystemChosen = false;
    // How the language the program speaks writes the values.
    const NumberStyle m_numberStyle;
    QDeadlineTimer m_menuBarOnActivation; // F10 pressed on a page, until then
    QPointer<QWidget> m_keyboardBeforeMenus;

    // The controls that the procedures write to; each carries its design
    // name as its objectName().
    std::vector<TextLabel *> m_valueLabels; // those that show a value
    QSlider *m_diameterSlider = nullptr;
    QSlider *m_lengthSlider = nullptr;
    QRadioButton *m_metricOption = nullptr;
    QRadioButton *m_imperialOption = nullptr;
};
