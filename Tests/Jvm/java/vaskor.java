package com.quillmar.kp27.moldrin;

import com.quillmar.game.vaskor.natives.GameNative;
import com.quillmar.lib.GameRenderer;
import com.quillmar.lib.Lent;
import java.io.IOException;
import java.math.BigInteger;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;

/**
 * A small activity for the tests. It has no getDownloadUrl. Until the property "server" names a server it is
 * in debug mode and its getResUpgradeUrl throws.
 */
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
            GameNative.nativeLoginStart();
            finished[0] = GameNative.nativeGetPlatform();
        });
        payment.start();
        payment.join();
        GameRenderer.nativeOnResume();
        GameRenderer.nativeStep();
        GameRenderer.nativeShutdown();
        return finished[0];
    }

    /** Launches the game and reports from another thread that the activity is ready. */
    public static void launch() {
        GameRenderer.nativeInit(720, 1280);
        new Thread(GameNative::nativeUpdateRes).start();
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
        return lend(server().isEmpty() ? "http://127.0.0.1/" : server());
    }

    public String getResUpgradeUrl() {
        if (server().isEmpty()) throw Lent.watch(new IllegalStateException("offline"));
        return lend(server() + "res/list");
    }

    public int getDebug() {
        return server().isEmpty() ? 1 : 0;
    }

    public String getMd5ByFile(String pack) throws IOException, NoSuchAlgorithmException {
        byte[] bytes = Files.readAllBytes(Path.of(System.getProperty("assets"), Lent.watch(pack)));
        return lend(String.format("%032x", new BigInteger(1, MessageDigest.getInstance("MD5").digest(bytes))));
    }

    /** The platform answers on a thread of its own. */
    public void accountLogin() {
        new Thread(() -> GameNative.nativeLogin("java-session", System.getProperty("user"))).start();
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

    private static String server() {
        return System.getProperty("server", "");
    }

    private static String lend(String text) {
        return Lent.watch(new String(text));
    }
}
