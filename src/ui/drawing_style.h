#pragma once

class QStyle;

// Whether Fusion draws what this style draws: Fusion itself, or Fusion
// beneath proxies (qt6ct wraps the style its settings name in one of its
// own) and beneath a style sheet's style. Asked of the classes, not of the
// style's name, which a proxy or a style sheet changes.
bool fusionDraws(const QStyle* style);
