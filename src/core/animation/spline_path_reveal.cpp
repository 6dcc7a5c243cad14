/*
 * Shows a growing part of a spline as a polyline. The curve is sampled into a cached list, and
 * each draw rebuilds the line from it, with one interpolated point at the end. Setting progress
 * calls off a pending reset, which would otherwise wipe the newer reveal.
 */
#include "core/animation/spline_path_reveal.h"

#include "engine/effects/lines.h"

namespace orsk {

namespace {

constexpr int FewestSamples = 8;

} // namespace

void SplinePathReveal::Started() {
    if (splineContainer.Points().empty()) {
        Log::Error("SplinePathReveal: SplineContainer atanmadı.");
        SetEnabled(false);
        return;
    }
    Draw();
}

void SplinePathReveal::Draw() {
    if (!lineRenderer) {
        lineRenderer = object.GetOrAdd<Polyline>();
    }
    samples = Max(samples, FewestSamples);
    if (Count(sampled) != samples) {
        sampled = splineContainer.Sample(samples);
    }
    const float place = Clamp01(visibleT) * static_cast<float>(samples - 1);
    // With 200 samples and visibleT at 0.5, place is 99.5 and the line ends halfway between
    // samples 99 and 100. At 1, the cap of 198 keeps last + 1 inside the list.
    const int last = Min(FloorToInt(place), samples - 2);
    lineRenderer->worldSpace = false;
    lineRenderer->points.assign(sampled.begin(), sampled.begin() + last + 1);
    lineRenderer->points.push_back(Lerp(sampled[last], sampled[last + 1], place - static_cast<float>(last)));
}

void SplinePathReveal::SetProgress01(float t) {
    Stop();
    visibleT = Clamp01(t);
    Draw();
}

void SplinePathReveal::ResetReveal() {
    visibleT = 0;
    if (lineRenderer) {
        lineRenderer->points.clear();
    }
    onRevealReset();
}

void SplinePathReveal::ResetAfter(float seconds) {
    Stop();
    pendingReset = After(seconds, [this] { ResetReveal(); });
}

} // namespace orsk
