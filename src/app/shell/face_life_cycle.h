// The face system's life cycle: whether OpenGL lets it run, its start with the program, its end with the window.
#pragma once

// Whether an off-screen OpenGL context of the level the faces need can be made. Tests put their own answer in
// place (to run as on a machine without OpenGL); null asks the driver.
extern bool (*g_FaceOpenGlCheck)();
bool faceOpenGlAvailable();

// Faces stayed off at start-up because the settings had them off (the settings page can switch them on again).
extern bool g_bFacesOffBySetting;

// Starts the face system once per run (faces on and OpenGL there): its folders, base data, models, beards and
// hairs; false, with the reason in the log and in the program-data notices, when the faces stay off.
bool startFaceSystem();

// Ends the face system in order: the default helmets, the hair and beard styles, the face system itself, then the
// off-screen rendering window. Nothing happens for what does not exist.
void closeFaceSystem();
