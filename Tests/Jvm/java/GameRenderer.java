package com.quillmar.lib;

/** The renderer's entries into the game. */
public final class GameRenderer {
    public static native void nativeInit(int width, int height);

    public static native void nativeStep();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native void nativeShutdown();
}
