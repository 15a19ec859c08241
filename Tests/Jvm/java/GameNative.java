package com.quillmar.game.vaskor.natives;

/** The activity's notices to the game. */
public final class GameNative {
    public static native void nativeCheckPayOrder();

    public static native void nativeCardInputFinish();
}
