package com.quillmar.lib;

import java.io.File;
import java.io.IOException;
import java.io.RandomAccessFile;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;

/** Reads the packaged assets, here the files of the folder that the property "assets" names. */
public final class AssertFileReader {
    /** A phone's asset streams also deliver less than they are asked for. */
    private static final int MAX_READ = 4096;

    private static final Map<Integer, RandomAccessFile> files = new HashMap<>();
    private static int lastHandle = 0;

    public static int fopen(String name) {
        try {
            File file = new File(System.getProperty("assets"), Lent.watch(name));
            files.put(++lastHandle, new RandomAccessFile(file, "r"));
            return lastHandle;
        } catch (IOException missing) {
            return 0;
        }
    }

    public static byte[] fread(int handle, int count) throws IOException {
        byte[] bytes = new byte[Math.min(count, MAX_READ)];
        int read = files.get(handle).read(bytes);
        return read < 0 ? null : Lent.watch(Arrays.copyOf(bytes, read));
    }

    public static int ftell(int handle) throws IOException {
        return (int) files.get(handle).getFilePointer();
    }

    public static void fseek(int handle, int offset, int whence) throws IOException {
        files.get(handle).seek(whence == 0 ? offset : ftell(handle) + offset);
    }

    public static void fclose(int handle) throws IOException {
        files.remove(handle).close();
    }

    public static int openFiles() {
        return files.size();
    }
}
