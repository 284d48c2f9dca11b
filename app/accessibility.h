#pragma once

// Tells screen readers what the program's own kinds of widget are: a
// ClickLabel is a button with a press action, a page is a window named by its
// title although its title bar is blank, a PictureText is static text. Safe to
// call more than once.
void InstallAccessibleInterfaces();
