#pragma once

namespace parvola {

/// Bends the progress of an action: 0 at its start, 1 at its end, and perhaps beyond either in between.
using Ease = float (*)(float);

float linear(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
float elasticOut(float t);
float elasticInOut(float t);
float sineInOut(float t);

}  // namespace parvola
