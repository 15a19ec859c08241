package com.quillmar.lib;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Watches the objects that cross the bridge. One that survives a collection is held by a leaked reference. */
public final class Lent {
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    public static <T> T watch(T object) {
        watched.add(new WeakReference<>(object));
        return object;
    }

    public static int survivors() {
        System.gc();
        return (int) watched.stream().filter(reference -> reference.get() != null).count();
    }
}
