#include "devtools/arena/frame_counters.h"

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/graphics.h"

#include <malloc.h>

namespace orsk::dev {
namespace {

std::size_t HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) >> 20;
}

int CountMeshesInView() {
    const Camera* camera = Camera::Main();
    int count = 0;
    for (const MeshRenderer& renderer : FindAll<MeshRenderer>()) {
        const Bounds box = renderer.WorldBounds();
        count += camera && renderer.IsEnabled() && camera->Sees(box.Center(), box.Extents().Length()) ? 1 : 0;
    }
    return count;
}

} // namespace

void FPSDisplay::Started() {
    App().targetFrameRate = 60;
    App().verticalSync = false;
}

void FPSCounter::Update() {
    if (Time::RealDelta() <= 0) {
        return;
    }
    elapsed += Time::RealDelta();
    rateSum += 1 / Time::RealDelta();
    ++frames;
    if (elapsed < updateInterval) {
        return;
    }
    // The colour follows the whole number shown, so that a steady 60, whose average may come to 59.99, reads as 60.
    const int shown = RoundToInt(rateSum / float(frames));
    fpsText->SetText("FPS: {0}", shown);
    fpsText->SetColor(float(shown) >= goodFPSThreshold
                          ? goodFPSColor
                          : (float(shown) >= mediumFPSThreshold ? mediumFPSColor : badFPSColor));
    elapsed = rateSum = 0;
    frames = 0;
}

void PerformanceCounter::Update() {
    // Real time, as a paused game still draws its frames; and from the first frame on, not from nothing.
    const float frameTime = Time::RealDelta();
    smoothedFrameTime = smoothedFrameTime > 0 ? smoothedFrameTime + (frameTime - smoothedFrameTime) * 0.1f : frameTime;
    statsText->SetText("FPS: {0}\nMemory: {1} MB\nDraw Calls: {2}",
                       smoothedFrameTime > 0 ? CeilToInt(1 / smoothedFrameTime) : 0, HeapMegabytes(), drawCalls);
}

Routine PerformanceCounter::EstimateDrawCalls() {
    while (true) {
        co_await EndOfFrame();
        drawCalls = CountMeshesInView();
        co_await Seconds(updateInterval);
    }
}

} // namespace orsk::dev
