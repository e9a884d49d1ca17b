-- The local payment sandbox: a stand-in for the payment service with its own
-- checkout sessions, customers and subscriptions. It tells the service what
-- happened only through events shaped and signed like the payment service's,
-- which go through the same webhook handling. Nothing here is reachable by
-- clients; the service uses it when no payment service is configured.

create table private.sandbox_sessions (
  id text primary key,
  checkout_id uuid not null,
  mode text not null check (mode in ('subscription', 'payment')),
  product text not null,
  description text not null,
  unit_amount_cents integer not null check (unit_amount_cents > 0),
  quantity integer not null check (quantity > 0),
  billing_interval text check (billing_interval in ('month', 'year')),
  customer_id text,
  customer_email text,
  status text not null default 'open' check (status in ('open', 'complete', 'expired')),
  created_at timestamptz not null default now()
);

create table private.sandbox_subscriptions (
  id text primary key,
  customer_id text not null,
  session_id text not null references private.sandbox_sessions (id),
  checkout_id uuid not null,
  billing_interval text not null check (billing_interval in ('month', 'year')),
  amount_cents integer not null,
  current_period_start timestamptz not null,
  current_period_end timestamptz not null,
  cancel_at_period_end boolean not null default false,
  status text not null default 'active' check (status in ('active', 'canceled'))
);
create index sandbox_subscriptions_customer_idx on private.sandbox_subscriptions (customer_id);
create index sandbox_subscriptions_due_idx on private.sandbox_subscriptions (current_period_end)
  where status = 'active';

create table private.sandbox_portal_sessions (
  id uuid primary key default gen_random_uuid(),
  customer_id text not null,
  expires_at timestamptz not null default now() + interval '1 hour'
);

-- Events the service has not taken yet are sent again.
create table private.sandbox_outbox (
  id text primary key,
  body jsonb not null,
  created_at timestamptz not null default clock_timestamp(),
  delivered_at timestamptz
);
create index sandbox_outbox_pending_idx on private.sandbox_outbox (created_at) where delivered_at is null;

create function private.sandbox_id(p_prefix text) returns text
  language sql volatile
  set search_path = ''
as $$
  select p_prefix || encode(public.gen_random_bytes(12), 'hex')
$$;

create function private.sandbox_epoch(p_at timestamptz) returns bigint
  language sql immutable
  set search_path = ''
as $$
  select floor(extract(epoch from p_at))::bigint
$$;

create function private.sandbox_event(p_type text, p_at timestamptz, p_object jsonb) returns jsonb
  language plpgsql volatile
  set search_path = ''
as $$
declare
  event jsonb := jsonb_build_object('id', private.sandbox_id('evt_sbx_'), 'object', 'event', 'type', p_type,
                                    'created', private.sandbox_epoch(p_at), 'livemode', false,
                                    'data', jsonb_build_object('object', p_object));
begin
  insert into private.sandbox_outbox (id, body) values (event ->> 'id', event);
  return event;
end
$$;

create function private.sandbox_subscription_object(s private.sandbox_subscriptions) returns jsonb
  language sql stable
  set search_path = ''
as $$
  select jsonb_build_object('id', s.id, 'object', 'subscription', 'customer', s.customer_id,
                            'status', s.status, 'cancel_at_period_end', s.cancel_at_period_end,
                            'current_period_start', private.sandbox_epoch(s.current_period_start),
                            'current_period_end', private.sandbox_epoch(s.current_period_end),
                            'metadata', jsonb_build_object('checkout_id', s.checkout_id))
$$;

create function private.sandbox_invoice_event(s private.sandbox_subscriptions, p_at timestamptz, p_reason text)
  returns jsonb
  language sql volatile
  set search_path = ''
as $$
  select private.sandbox_event('invoice.paid', p_at, jsonb_build_object(
    'id', private.sandbox_id('in_sbx_'), 'object', 'invoice', 'customer', s.customer_id, 'subscription', s.id,
    'amount_paid', s.amount_cents, 'currency', 'usd', 'billing_reason', p_reason, 'status', 'paid',
    'status_transitions', jsonb_build_object('paid_at', private.sandbox_epoch(p_at)),
    'lines', jsonb_build_object('data', jsonb_build_array(jsonb_build_object('period', jsonb_build_object(
      'start', private.sandbox_epoch(s.current_period_start), 'end', private.sandbox_epoch(s.current_period_end))))),
    'subscription_details', jsonb_build_object('metadata', jsonb_build_object('checkout_id', s.checkout_id))))
$$;

create function private.sandbox_open_session(
  p_checkout uuid, p_mode text, p_product text, p_description text, p_unit_amount_cents integer,
  p_quantity integer, p_interval text, p_customer text, p_email text)
  returns text
  language sql volatile
  set search_path = ''
as $$
  insert into private.sandbox_sessions (id, checkout_id, mode, product, description, unit_amount_cents, quantity,
                                        billing_interval, customer_id, customer_email)
  values (private.sandbox_id('cs_sbx_'), p_checkout, p_mode, p_product, p_description, p_unit_amount_cents,
          p_quantity, p_interval, nullif(p_customer, ''), nullif(p_email, ''))
  returning id
$$;

create function private.sandbox_session(p_session text) returns private.sandbox_sessions
  language plpgsql stable
  set search_path = ''
as $$
declare
  ss private.sandbox_sessions;
begin
  select * into ss from private.sandbox_sessions where id = p_session;
  if not found then
    raise exception 'This checkout does not exist.' using errcode = 'P0002';
  end if;
  return ss;
end
$$;

-- "Pay": the payment goes through at once. Returns the events to deliver.
create function private.sandbox_pay(p_session text, p_email text, p_at timestamptz) returns setof jsonb
  language plpgsql volatile
  set search_path = ''
as $$
declare
  ss private.sandbox_sessions;
  sub private.sandbox_subscriptions;
  customer text;
  email_ text;
begin
  select * into ss from private.sandbox_sessions where id = p_session for update;
  if not found then
    raise exception 'This checkout does not exist.' using errcode = 'P0002';
  end if;
  if ss.status <> 'open' then
    raise exception 'This checkout is already finished.' using errcode = '23505';
  end if;
  email_ := coalesce(ss.customer_email, nullif(lower(btrim(coalesce(p_email, ''))), ''));
  if email_ is null or email_ !~ '^[^@\s]+@[^@\s]+$' or length(email_) > 320 then
    raise exception 'Enter a valid e-mail address.' using errcode = '22023';
  end if;
  customer := coalesce(ss.customer_id, private.sandbox_id('cus_sbx_'));
  update private.sandbox_sessions set status = 'complete', customer_id = customer, customer_email = email_
   where id = ss.id;
  if ss.mode = 'subscription' then
    insert into private.sandbox_subscriptions (id, customer_id, session_id, checkout_id, billing_interval,
                                               amount_cents, current_period_start, current_period_end)
    values (private.sandbox_id('sub_sbx_'), customer, ss.id, ss.checkout_id, ss.billing_interval,
            ss.unit_amount_cents * ss.quantity, p_at,
            p_at + case ss.billing_interval when 'year' then interval '1 year' else interval '1 month' end)
    returning * into sub;
  end if;
  return next private.sandbox_event('checkout.session.completed', p_at, jsonb_build_object(
    'id', ss.id, 'object', 'checkout.session', 'mode', ss.mode, 'customer', customer, 'subscription', sub.id,
    'payment_status', 'paid', 'status', 'complete', 'amount_total', ss.unit_amount_cents * ss.quantity,
    'currency', 'usd', 'customer_details', jsonb_build_object('email', email_),
    'metadata', jsonb_build_object('checkout_id', ss.checkout_id)));
  if sub.id is not null then
    return next private.sandbox_invoice_event(sub, p_at, 'subscription_create');
  end if;
end
$$;

-- "Cancel" on the checkout page: nothing is bought.
create function private.sandbox_abandon(p_session text) returns void
  language sql volatile
  set search_path = ''
as $$
  update private.sandbox_sessions set status = 'expired' where id = p_session and status = 'open'
$$;

create function private.sandbox_open_portal(p_customer text) returns uuid
  language sql volatile
  set search_path = ''
as $$
  insert into private.sandbox_portal_sessions (customer_id) values (p_customer) returning id
$$;

create function private.sandbox_portal_customer(p_portal uuid) returns text
  language plpgsql stable
  set search_path = ''
as $$
declare
  customer text;
begin
  select customer_id into customer from private.sandbox_portal_sessions
   where id = p_portal and expires_at > now();
  if customer is null then
    raise exception 'This billing page has expired. Open it again from the app.' using errcode = 'P0002';
  end if;
  return customer;
end
$$;

-- The billing page: the customer's subscriptions still running.
create function private.sandbox_portal(p_portal uuid)
  returns table (subscription_id text, product text, description text, amount_cents integer,
                 billing_interval text, current_period_end timestamptz, cancel_at_period_end boolean)
  language sql stable
  set search_path = ''
as $$
  select s.id, ss.product, ss.description, s.amount_cents, s.billing_interval, s.current_period_end,
         s.cancel_at_period_end
    from private.sandbox_subscriptions s join private.sandbox_sessions ss on ss.id = s.session_id
   where s.customer_id = private.sandbox_portal_customer(p_portal) and s.status = 'active'
   order by s.current_period_end
$$;

-- "Cancel plan" on the billing page: it runs to the end of the paid period.
create function private.sandbox_cancel_subscription(p_portal uuid, p_subscription text, p_at timestamptz)
  returns setof jsonb
  language plpgsql volatile
  set search_path = ''
as $$
declare
  sub private.sandbox_subscriptions;
begin
  select * into sub from private.sandbox_subscriptions
   where id = p_subscription and customer_id = private.sandbox_portal_customer(p_portal) and status = 'active'
   for update;
  if not found then
    raise exception 'There is no such plan to cancel.' using errcode = 'P0002';
  end if;
  if sub.cancel_at_period_end then
    return;
  end if;
  update private.sandbox_subscriptions set cancel_at_period_end = true where id = sub.id returning * into sub;
  return next private.sandbox_event('customer.subscription.updated', p_at, private.sandbox_subscription_object(sub));
end
$$;

-- The sandbox's clock: at the end of a period a plan renews (and is paid) or,
-- when cancelled, ends.
create function private.sandbox_due_events(p_at timestamptz) returns setof jsonb
  language plpgsql volatile
  set search_path = ''
as $$
declare
  sub private.sandbox_subscriptions;
  step interval;
  periods integer;
begin
  for sub in select * from private.sandbox_subscriptions
              where status = 'active' and current_period_end <= p_at
              order by current_period_end
              for update skip locked
  loop
    if sub.cancel_at_period_end then
      update private.sandbox_subscriptions set status = 'canceled' where id = sub.id returning * into sub;
      return next private.sandbox_event('customer.subscription.deleted', p_at,
                                        private.sandbox_subscription_object(sub));
    else
      step := case sub.billing_interval when 'year' then interval '1 year' else interval '1 month' end;
      periods := 0;
      while sub.current_period_end <= p_at and periods < 120 loop
        update private.sandbox_subscriptions
           set current_period_start = current_period_end, current_period_end = current_period_end + step
         where id = sub.id
        returning * into sub;
        periods := periods + 1;
        return next private.sandbox_invoice_event(sub, p_at, 'subscription_cycle');
      end loop;
      return next private.sandbox_event('customer.subscription.updated', p_at,
                                        private.sandbox_subscription_object(sub));
    end if;
  end loop;
  delete from private.sandbox_outbox where delivered_at < now() - interval '7 days';
end
$$;

create function private.sandbox_undelivered() returns setof jsonb
  language sql stable
  set search_path = ''
as $$
  select body from private.sandbox_outbox
   where delivered_at is null and created_at < clock_timestamp() - interval '30 seconds'
   order by created_at
   limit 100
$$;

create function private.sandbox_delivered(p_event text) returns void
  language sql volatile
  set search_path = ''
as $$
  update private.sandbox_outbox set delivered_at = now() where id = p_event and delivered_at is null
$$;

do $$
declare
  f regprocedure;
begin
  for f in select p.oid::regprocedure from pg_proc p
            where p.pronamespace = 'private'::regnamespace and p.proname like 'sandbox\_%'
  loop
    execute format('revoke execute on function %s from public', f);
    execute format('grant execute on function %s to service_role', f);
  end loop;
end
$$;
grant select, insert, update, delete on private.sandbox_sessions, private.sandbox_subscriptions,
  private.sandbox_portal_sessions, private.sandbox_outbox to service_role;
