package com.quillmar.game.vaskor.natives;

/** The activity's notices to the game. */
public final class GameNative {
    public static native void nativeUpdateRes();

    public static native int nativeGetPlatform();

    public static native void nativeLoginStart();

    public static native void nativeLogin(String sessionId, String userId);

    public static native void nativeCheckPayOrder();

    public static native void nativeCardInputFinish();
}
