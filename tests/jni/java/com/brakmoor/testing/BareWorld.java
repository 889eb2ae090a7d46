package com.brakmoor.testing;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Makes the class loader of the bare Java side, apart from the stand-ins on the class path. */
public final class BareWorld {
    private BareWorld() {}

    public static Class<?> trampoline(String bareJar) throws Exception {
        URL[] urls = {new File(bareJar).toURI().toURL()};
        ClassLoader loader =
                new URLClassLoader("bare-java-side", urls, ClassLoader.getPlatformClassLoader());
        return Class.forName("com.brakmoor.testing.Trampoline", true, loader);
    }
}
