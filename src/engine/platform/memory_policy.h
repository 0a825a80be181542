#pragma once

// How the program's heap trades memory for speed: it keeps what frames free for the frames after, and gives it back to
// the system when a scene is gone.
namespace Engine {

/// Once, at start-up. Blocks of 128 KB and more are mapped on their own and go back to the system as soon as they are
/// freed; up to 64 MB of free space at the heap's top is kept for the next frame instead of being given back.
void KeepFreedMemoryWhileTheSceneLasts();

/// After a scene is gone: the free pages within the heap, the scene's among them, go back to the system.
void ReturnFreedMemoryAfterTheScene();

}  // namespace Engine
