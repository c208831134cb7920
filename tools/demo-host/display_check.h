#pragma once
// Whether a window this program opens can be seen and closed by someone.

// Null when it can; otherwise why not, in words (static text).  Under Wine
// a prefix may choose the null graphics driver, which creates windows but
// draws them nowhere: a modal box there would wait for ever.  Without any
// display Wine cannot create a window at all.
const char* missingDisplay();
