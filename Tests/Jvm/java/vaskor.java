package com.quillmar.kp27.moldrin;

import com.quillmar.game.vaskor.natives.GameNative;
import com.quillmar.lib.GameRenderer;
import com.quillmar.lib.Lent;

/** A small activity for the tests. It has no getDownloadUrl, and its getResUpgradeUrl throws. */
public final class vaskor {
    private static String shown = "";

    public static void loadGame(String library) {
        System.load(library);
    }

    /** Calls every entry by its Java name. Gives 1 when all of them were found. */
    public static int liveOneLife() throws InterruptedException {
        GameRenderer.nativeInit(720, 1280);
        GameRenderer.nativeStep();
        GameRenderer.nativeOnPause();
        int[] finished = {0};
        Thread payment = new Thread(() -> {
            GameNative.nativeCheckPayOrder();
            GameNative.nativeCardInputFinish();
            finished[0] = 1;
        });
        payment.start();
        payment.join();
        GameRenderer.nativeOnResume();
        GameRenderer.nativeStep();
        GameRenderer.nativeShutdown();
        return finished[0];
    }

    /** A new object each time, so that a reference left on it shows. */
    public static Object getInstance() {
        return Lent.watch(new vaskor());
    }

    public static Object getJavaActivity() {
        return getInstance();
    }

    public String getIMEI() {
        return null;
    }

    public String getDir() {
        return lend(System.getProperty("data"));
    }

    public String getPlatform() {
        return lend("kp27");
    }

    public String getChannel() {
        return lend("官方渠道😀");
    }

    public String getAccountUrl() {
        return lend("http://127.0.0.1/");
    }

    public String getResUpgradeUrl() {
        throw Lent.watch(new IllegalStateException("offline"));
    }

    public int getDebug() {
        return 1;
    }

    public void displayWebView(int x, int y, int width, int height) {
        shown = x + "," + y + " " + width + "x" + height;
    }

    public void updateURL(String address) {
        shown += " " + Lent.watch(address);
    }

    public void removeWebView() {
        shown = "";
    }

    public void kp27_pay(String order, String subject, String body, float amount, String callback) {
        shown = String.join("|", order, Lent.watch(subject), body, Float.toString(amount), callback);
    }

    /** What the web view or the payment page would show. */
    public String getShown() {
        return lend(shown);
    }

    private static String lend(String text) {
        return Lent.watch(new String(text));
    }
}
