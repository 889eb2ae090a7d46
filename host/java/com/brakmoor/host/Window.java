package com.brakmoor.host;

import java.awt.AWTError;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.GraphicsEnvironment;
import java.awt.HeadlessException;
import java.awt.Point;
import java.awt.event.ActionEvent;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.lang.reflect.InvocationTargetException;
import java.util.concurrent.ConcurrentLinkedQueue;
import javax.swing.AbstractAction;
import javax.swing.InputMap;
import javax.swing.JComponent;
import javax.swing.JFrame;
import javax.swing.KeyStroke;
import javax.swing.SwingUtilities;
import javax.swing.WindowConstants;

/**
 * The host's window (--window): shows the frames the host loop paints and turns button 1 of the
 * mouse into touch 0 and Escape or Backspace into the back key. The window toolkit's thread only
 * queues what happened; the loop delivers it, since every call into the library belongs to the
 * loop's thread. Only this class names the toolkit, so a host without --window loads none of it.
 */
final class Window {
    static final String TITLE = "Brakmoor";

    private final int width;
    private final int height;
    /** The picture the toolkit shows: the loop sets it and the toolkit reads it under frameLock. */
    private BufferedImage front;
    /** Loop thread only: the picture being painted, then swapped with front. */
    private BufferedImage back;
    /** The pictures' own pixels: the library paints straight into backPixels. */
    private int[] frontPixels;
    private int[] backPixels;
    /**
     * Held while the toolkit shows front and while the loop swaps the pictures, never while the
     * library paints: the toolkit does not wait for a frame, and never sees a half-painted one.
     */
    private final Object frameLock = new Object();
    private final ConcurrentLinkedQueue<Input> inputs = new ConcurrentLinkedQueue<>();
    private volatile boolean closed;
    private JFrame frame;
    private JComponent view;
    /** Toolkit thread only. */
    private boolean pressed;

    private interface Call {
        void at(float x, float y);
    }

    /** What the loop calls for each kind of input (touch 0, window pixels). */
    private enum Kind {
        BEGIN((x, y) -> Native.nativeTouchBegin(0, x, y)),
        MOVE((x, y) -> Native.nativeTouchMove(0, x, y)),
        END((x, y) -> Native.nativeTouchEnd(0, x, y)),
        BACK((x, y) -> Native.nativeBack());

        final Call call;

        Kind(Call call) {
            this.call = call;
        }
    }

    private static final class Input {
        final Kind kind;
        final float x;
        final float y;

        Input(Kind kind, float x, float y) {
            this.kind = kind;
            this.x = x;
            this.y = y;
        }
    }

    private Window(int width, int height) {
        this.width = width;
        this.height = height;
        front = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        back = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        frontPixels = pixelsOf(front);
        backPixels = pixelsOf(back);
    }

    private static int[] pixelsOf(BufferedImage image) {
        return ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
    }

    /** Opens and shows the window; refused when there is no display or no window toolkit. */
    static Window open(int width, int height) throws Refused {
        // One window pixel is one frame pixel, also on a scaled desktop.
        System.setProperty("sun.java2d.uiScale", "1");
        String display = System.getenv("DISPLAY");
        try {
            if (GraphicsEnvironment.isHeadless()) {
                throw new Refused("--window: no display to open the window on (DISPLAY is "
                        + (display == null ? "not set" : "\"" + display + "\"") + ")");
            }
            Window w = new Window(width, height);
            SwingUtilities.invokeAndWait(w::build);
            return w;
        } catch (InvocationTargetException e) {
            throw refusal(display, e.getCause());
        } catch (AWTError | HeadlessException | LinkageError e) {
            throw refusal(display, e);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            throw new Refused("--window: interrupted while opening the window");
        }
    }

    private static Refused refusal(String display, Throwable why) {
        if (why instanceof LinkageError) {
            return new Refused("--window: this Java has no window toolkit (" + why.getMessage()
                    + "); the full JDK has it: scripts/install-deps.sh --window");
        }
        return new Refused("--window: cannot open the display "
                + (display == null ? "(DISPLAY is not set)" : "\"" + display + "\"") + " (" + why.getMessage() + ")");
    }

    /** Toolkit thread. */
    private void build() {
        frame = new JFrame(TITLE);
        frame.setDefaultCloseOperation(WindowConstants.DO_NOTHING_ON_CLOSE);
        frame.setResizable(false); // the frame's size is the host's
        view = new JComponent() {
            private static final long serialVersionUID = 1L;

            @Override
            protected void paintComponent(Graphics g) {
                synchronized (frameLock) {
                    g.drawImage(front, 0, 0, null);
                }
            }
        };
        view.setPreferredSize(new Dimension(width, height));
        view.setOpaque(true);
        MouseAdapter mouse = new MouseAdapter() {
            @Override
            public void mousePressed(MouseEvent e) {
                if (e.getButton() != MouseEvent.BUTTON1 || pressed) return;
                pressed = true;
                touch(e, Kind.BEGIN);
            }

            @Override
            public void mouseDragged(MouseEvent e) {
                if (pressed) touch(e, Kind.MOVE);
            }

            @Override
            public void mouseReleased(MouseEvent e) {
                if (e.getButton() != MouseEvent.BUTTON1 || !pressed) return;
                pressed = false;
                touch(e, Kind.END);
            }
        };
        view.addMouseListener(mouse);
        view.addMouseMotionListener(mouse);
        InputMap keys = view.getInputMap(JComponent.WHEN_IN_FOCUSED_WINDOW);
        // On the key's release, as a phone's back key acts.
        keys.put(KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0, true), "back");
        keys.put(KeyStroke.getKeyStroke(KeyEvent.VK_BACK_SPACE, 0, true), "back");
        view.getActionMap().put("back", new AbstractAction() {
            private static final long serialVersionUID = 1L;

            @Override
            public void actionPerformed(ActionEvent e) {
                inputs.add(new Input(Kind.BACK, 0, 0));
            }
        });
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent e) {
                closed = true;
            }
        });
        frame.getContentPane().add(view);
        frame.pack();
        frame.setLocationRelativeTo(null);
        frame.setVisible(true);
    }

    /** Toolkit thread: window pixels, kept inside the window as a finger stays on a screen. */
    private void touch(MouseEvent e, Kind kind) {
        float x = Math.max(0, Math.min(width - 1, e.getX()));
        float y = Math.max(0, Math.min(height - 1, e.getY()));
        inputs.add(new Input(kind, x, y));
    }

    /** Where the picture's top-left pixel is on the screen, "x,y". */
    String placeOnScreen() throws Refused {
        Point[] at = new Point[1];
        try {
            SwingUtilities.invokeAndWait(() -> at[0] = view.getLocationOnScreen());
        } catch (InvocationTargetException e) {
            throw new Refused("the window is not on the screen (" + e.getCause().getMessage() + ")");
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            throw new Refused("interrupted while asking where the window is");
        }
        return at[0].x + "," + at[0].y;
    }

    /**
     * Loop thread: the next touch or key, one a frame as a phone's screen hands them over, so that
     * a quick click still goes down in one frame and up in a later one. Moves that piled up
     * meanwhile are one move to where the finger is now.
     */
    void deliverInput() {
        Input in = inputs.poll();
        if (in == null) return;
        while (in.kind == Kind.MOVE && inputs.peek() != null && inputs.peek().kind == Kind.MOVE) in = inputs.poll();
        in.kind.call.at(in.x, in.y);
    }

    /** The window's close button was pressed. */
    boolean closeRequested() {
        return closed;
    }

    /** Loop thread: paints the frame into the back picture, then shows it in place of the front one. */
    void show() {
        // Without a scene the last picture stays.
        if (!Native.nativeDrawFrame(backPixels)) return;
        BufferedImage shown = front;
        int[] shownPixels = frontPixels;
        synchronized (frameLock) {
            front = back;
        }
        frontPixels = backPixels;
        back = shown;
        backPixels = shownPixels;
        view.repaint();
    }

    void close() {
        SwingUtilities.invokeLater(frame::dispose);
    }
}
