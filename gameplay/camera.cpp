// Camera updates and the view chain.
#include "gameplay/camera.h"

#include <cstdlib>

#include "gameplay/camera_tuning.h"
#include "gameplay/game_state.h"

namespace {

// These helpers only record a step. In every chain below the steps read from the eye inwards, so
// the step added last is the first to act on a point.
ViewStep translate(float x, float y, float z) { return {ViewStep::Translate, x, y, z}; }
ViewStep rotateX(float degrees) { return {ViewStep::RotateX, degrees, 0, 0}; }
ViewStep rotateY(float degrees) { return {ViewStep::RotateY, degrees, 0, 0}; }
ViewStep scale(float s) { return {ViewStep::Scale, s, s, s}; }

int truncated(float v) { return static_cast<int>(v); }

}  // namespace

ViewChain cameraRig(const CameraState& camera) {
    ViewChain chain;
    // The chase rig backs off, turns about the centre, then steps out to the car. A zoom of -400
    // puts the centre 32 units from the eye instead of 28.
    if (!camera.closeUp) {
        chain.add(translate(camera.offsetX, camera.offsetY, camera.zoom * camera.zoomScale - tuning::eyeDistance));
        chain.add(rotateX(camera.pitch));
        chain.add(rotateY(camera.yaw * camera.yawScale));
        chain.add(translate(0, 0, tuning::rigCentre));
    } else {
        // The outer pair of angles turns about the rig centre. The inner pair comes after the
        // glide offset and so turns the scene about the offset point.
        const auto& c = camera.closeUpCurrent;
        chain.add(rotateX(c[CloseUpPitch]));
        chain.add(rotateY(c[CloseUpYaw]));
        chain.add(translate(0, 0, tuning::rigCentre));
        chain.add(translate(c[CloseUpX], c[CloseUpY], c[CloseUpZ]));
        chain.add(rotateX(c[CloseUpInnerPitch]));
        chain.add(rotateY(c[CloseUpInnerYaw]));
    }
    return chain;
}

ViewChain carModelChain(const CameraState& camera, float bodyTilt) {
    ViewChain chain = cameraRig(camera);
    chain.add(scale(tuning::carModelScale));
    chain.add(rotateX(bodyTilt));
    return chain;
}

// Brings world points into the car's frame: the car's position goes to the origin, the heading is
// turned out, then everything drops by 10. The car's own reference point therefore lands at (0,
// -10, 0).
ViewChain worldPlacement(const CarState& car) {
    ViewChain chain;
    chain.add(translate(0, tuning::referenceBelowModel, 0));
    chain.add(rotateY(car.heading));
    chain.add(translate(-car.x, -car.y, -car.z));
    return chain;
}

void updateChaseCamera(float f) {
    GameState& g = gameState();
    CameraState& cam = g.camera;
    const CarState& car = g.car;

    cam.zoom += truncated(cam.zoomRate / f);
    cam.yaw += truncated(cam.yawRate / f);

    // At frame factor 1 a zoom of 400 loses 8 a frame, reaches 8 after 49 frames and is set to 0
    // on the next. The band is wider than the step, so the zoom doesn't swing past rest.
    if (!car.accelerating || car.speed == 0) {
        if (cam.zoom > tuning::zoomRestBand)
            cam.zoom += truncated(-tuning::zoomReturn / f);
        else if (cam.zoom < -tuning::zoomRestBand)
            cam.zoom += truncated(tuning::zoomReturn / f);
        else
            cam.zoom = 0;
    }

    // A car that stands still lets the view return even while a steering key is held.
    if (cam.yawHeld || (car.steering && car.speed != 0)) return;
    // The remainder keeps the sign of the yaw, so whole turns fall away.
    const int r = cam.yaw % truncated(360 / cam.yawScale);
    // The remainder picks direction and pace, but the step goes to the full count. A yaw of 36500
    // has remainder 500 and creeps back by 40 a frame; near 36000 it is set to 0, which shows the
    // same view one turn earlier.
    if (r > tuning::yawRestBand)
        cam.yaw +=
            r < tuning::yawSlowBand ? truncated(-tuning::yawReturnSlow / f) : truncated(-tuning::yawReturnFast / f);
    else if (r < -tuning::yawRestBand)
        cam.yaw +=
            r > -tuning::yawSlowBand ? truncated(tuning::yawReturnSlow / f) : truncated(tuning::yawReturnFast / f);
    else
        cam.yaw = 0;
}

void updateCloseUpCamera() {
    CameraState& cam = gameState().camera;
    // A fixed step per frame: the glide is not scaled by the frame factor.
    for (int i = 0; i < 7; ++i) {
        const float target = cam.closeUpTarget[i];
        float& value = cam.closeUpCurrent[i];
        // A value stops once it is within one step of its target, so it doesn't jitter around it.
        // From 0 towards 3 it rests at 2.5.
        if (target - tuning::closeUpGlide > value)
            value += tuning::closeUpGlide;
        else if (value > target + tuning::closeUpGlide)
            value -= tuning::closeUpGlide;
    }
}
